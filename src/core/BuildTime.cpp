/*
 * Joins the compiler's date and time macros into one string.
 */
#include "core/BuildTime.h"

const char* const quarvel::buildTime = __DATE__ " " __TIME__;
