#pragma once
// Resource ids of the program's exe, shared by the resource script and the code that loads them.
#define IDI_MAIN_ICON 107
