#include "app/update/UpdateClient.h"

int32_t GetInstalledAppVersion() { return 0; }
