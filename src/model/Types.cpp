/*
 * Holds one string constant; both its characters and pointer are const.
 */
#include "model/Types.h"

const char* const const_strMultiLng_Dir = "multilanguage";
