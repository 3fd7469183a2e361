#pragma once
// The name a save gives its temporary file: "~wr", the saving process's id, "-", the number of that process's
// attempt, both in lower-case hex without leading zeros. The process id lets a later start tell a file left
// by a save that was killed (its process gone) from one a running save still writes.
#include <string>

std::wstring SaveTempFileName(unsigned long processId, unsigned attempt);

// The attempt number of this process's next temporary file; Take uses it up, Peek only reads it (so a test
// can put files at the names a save will try).
unsigned TakeSaveTempAttempt();
unsigned PeekSaveTempAttempt();

// True only for a name of exactly the shape above whose process id is not 0; the id then goes to processId.
bool ParseSaveTempFileName(const std::wstring& name, unsigned long& processId);
