#pragma once

// Level, pitch and geometry helpers, the 64-bit flag mask, heap-backed float vectors and matrices, dotted integer
// lists and the display name of unnamed objects.

#include <climits>
#include <cstdint>
#include <string_view>
#include <vector>

namespace aumbra
{
	struct Vector3
	{
		float X = 0.0f;
		float Y = 0.0f;
		float Z = 0.0f;

		friend bool operator==(const Vector3&, const Vector3&) = default;
	};

	float Dot(const Vector3& A, const Vector3& B);
	Vector3 Cross(const Vector3& A, const Vector3& B);

	float SquareRoot(float X);
	// Wraps around; an exponent below 2 (0 included) returns the base itself.
	uint32_t IntegerPower(uint32_t Base, uint32_t Exponent);
	// 0 at or below -60 dB.
	float DecibelsToGain(float Decibels);
	// Floored at -60 dB; -60 for 0, less or NaN.
	float PowerToDecibels(float Power);
	float CentsToRatio(float Cents);
	float RatioToCents(float Ratio);
	// The unsigned angle in radians, in [0, pi]; 0 against a zero vector.
	float AngleBetween(const Vector3& A, const Vector3& B);
	// 1 when X >= High; else 0 when X <= Low or Low == High; else the fraction of the range.
	float NormalizeInRange(float X, float Low, float High);
	// Frames that fade lengths and delays can hold. A fade's start and end are int32 frames, so its length keeps
	// half that range (6.7 hours at 44100 Hz) and leaves the start the rest; delays are added to 64-bit positions
	// (2^53 frames is over 6,000 years).
	inline constexpr int64_t MaxFadeFrames = INT32_MAX / 2;
	inline constexpr int64_t MaxDelayFrames = int64_t(1) << 53;
	// Seconds at the rate as whole frames (truncated), clamped into [-Limit, Limit] before any conversion; 0 for a NaN.
	int64_t SecondsToFrames(double Seconds, uint32_t Rate, int64_t Limit);
	// The capability flag of the vector paths: always true.
	bool GetStaticFeatureFlag();

	class BitMask64
	{
	public:
		BitMask64() = default;
		explicit BitMask64(uint64_t Bits)
		    : Bits(Bits)
		{
		}

		void Set(const BitMask64& Other) { Bits |= Other.Bits; }
		void Remove(const BitMask64& Other) { Bits &= ~Other.Bits; }
		BitMask64 Without(const BitMask64& Other) const { return BitMask64(Bits & ~Other.Bits); }
		bool ContainsAll(uint64_t Value) const { return (Bits & Value) == Value; }
		bool ContainsAll(const BitMask64& Other) const { return ContainsAll(Other.Bits); }
		void SetAll() { Bits = ~uint64_t(0); }
		bool IsEmpty() const { return Bits == 0; }
		void Clear() { Bits = 0; }
		uint64_t GetBits() const { return Bits; }

	private:
		uint64_t Bits = 0;
	};

	// A float array on the C heap, not initialised; a count of 0 holds no array.
	class FloatBuffer
	{
	public:
		explicit FloatBuffer(uint32_t Count = 0);
		virtual ~FloatBuffer();
		FloatBuffer(const FloatBuffer&) = delete;
		FloatBuffer& operator=(const FloatBuffer&) = delete;

		// Frees the array and allocates a new one; the contents are not kept.
		void Resize(uint32_t Count);
		// Out[i] = A[i] + this[i], for i below this count; A and Out are at least as long.
		void Add(const float* A, float* Out) const;
		// Out[i] = A[i] * this[i].
		void Multiply(const float* A, float* Out) const;

		float* GetData() { return Data; }
		const float* GetData() const { return Data; }
		uint32_t GetCount() const { return Count; }
		uint32_t GetByteSize() const { return ByteSize; }
		float& operator[](uint32_t Index) { return Data[Index]; }
		float operator[](uint32_t Index) const { return Data[Index]; }

	private:
		float* Data = nullptr;
		uint32_t Count = 0;
		uint32_t ByteSize = 0;
	};

	// A row-major float matrix on the C heap, not initialised; element (r, c) at c + r * cols.
	class FloatMatrix
	{
	public:
		FloatMatrix(uint32_t Rows, uint32_t Cols);
		virtual ~FloatMatrix();
		FloatMatrix(const FloatMatrix&) = delete;
		FloatMatrix& operator=(const FloatMatrix&) = delete;

		// Out[r] = sum over c of (r, c) * In[c].
		virtual void MultiplyVector(const float* In, float* Out) const;
		// Out(r, j) = sum over k < cols of (r, k) * B(k, j), for j below B's columns; B and Out only through
		// their Get, Set and GetCols.
		virtual void Multiply(const FloatMatrix& B, FloatMatrix& Out) const;
		virtual void Scale(float Factor);
		virtual bool IsValid() const;
		virtual float Get(uint32_t Row, uint32_t Col) const;
		virtual void Set(uint32_t Row, uint32_t Col, float Value);
		virtual void Fill(float Value);
		virtual uint32_t GetRows() const;
		virtual uint32_t GetCols() const;

		float* GetData() { return Data; }
		const float* GetData() const { return Data; }

	private:
		float* Data = nullptr;
		uint32_t Rows = 0;
		uint32_t Cols = 0;
	};

	// Splits at the delimiter into unsigned integers; an empty piece (two delimiters in a row, a leading one)
	// gives an empty list.
	std::vector<uint32_t> ParseIntegerList(std::string_view Text, char Delimiter);

	// The display name of an object whose description has no resolvable name.
	inline constexpr const char* UnknownObjectName = "<unknown>";
} // namespace aumbra
