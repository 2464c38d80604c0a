#pragma once
// The script language's value type as map objects use it: a number or a
// text, set with SetNumber and SetText.
#include "core/ScriptValue.h"
