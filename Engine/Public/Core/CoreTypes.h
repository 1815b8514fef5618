#pragma once

// Fixed-size integer names and the few macros that engine-shaped code expects everywhere.

#include <cstddef>
#include <cstdint>

using int8 = std::int8_t;
using int16 = std::int16_t;
using int32 = std::int32_t;
using int64 = std::int64_t;
using uint8 = std::uint8_t;
using uint16 = std::uint16_t;
using uint32 = std::uint32_t;
using uint64 = std::uint64_t;
// Text is UTF-8 throughout, so a "character" buffer is a byte buffer.
using TCHAR = char;
using ANSICHAR = char;
using UTF8CHAR = char;

// Literals are UTF-8 already; the macro exists so engine-style call sites read naturally.
#ifndef TEXT
#define TEXT(x) x
#endif

inline constexpr int32 INDEX_NONE = -1;

#if defined(__GNUC__) || defined(__clang__)
#define TREKWOOD_PRINTF_FORMAT(FormatIndex, FirstArg) __attribute__((format(printf, FormatIndex, FirstArg)))
#else
#define TREKWOOD_PRINTF_FORMAT(FormatIndex, FirstArg)
#endif
