// The light sync: one colour a tick for every flagged device's zones (worker 8). Built by the light sync work.
#include "app/window/MainWnd.h"
