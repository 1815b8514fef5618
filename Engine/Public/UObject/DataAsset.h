#pragma once

// A data asset: an object of settings that content references and shares; it holds data, not state.

#include "UObject/Object.h"

class UDataAsset : public UObject
{
};
