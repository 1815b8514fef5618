#pragma once

// What nearly every engine-facing file needs: integer types, containers, strings, names, texts, logging and
// delegates.

#include "Core/Containers.h"
#include "Core/CoreTypes.h"
#include "Core/DateTime.h"
#include "Core/Delegates.h"
#include "Core/Guid.h"
#include "Core/Name.h"
#include "Core/String.h"
#include "Internationalization/Text.h"
#include "Logging/LogMacros.h"
