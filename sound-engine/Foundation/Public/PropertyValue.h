#pragma once

// The tagged value tree of bank descriptions: None, Integer, Float, Name, Map (keyed by 32-bit hash) and Array.
// Reading from JSON settles member names into key hashes, texts into interned name ids and numbers and booleans
// into floats, and makes the per-platform choice and the "included" switch once.

#include "Names.h"
#include "Results.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace aumbra
{
	class JsonCursor;
	class PropertyValue;

	enum class PropertyKind : uint32_t
	{
		None = 0,
		Integer = 1,
		Float = 2,
		Name = 3,
		Map = 4,
		Array = 5,
	};

	// Keys with a fixed meaning while reading.
	inline constexpr uint32_t DefaultMemberKey = 0x23FA5856;
	inline constexpr uint32_t IncludeMemberKey = 0xE2C7BD08;

	using PropertyValuePtr = std::shared_ptr<PropertyValue>;
	using PropertyMap = std::unordered_map<uint32_t, PropertyValuePtr>;
	using PropertyArray = std::vector<PropertyValuePtr>;

	// What a read hands back to the object enclosing the one being read.
	struct JsonReadState
	{
		bool bInclude = true;
		PropertyValuePtr PlatformValue;
	};

	class PropertyValue
	{
	public:
		PropertyValue() = default;
		~PropertyValue();
		// Copies are deep: two trees never share children.
		PropertyValue(const PropertyValue& Other);
		PropertyValue& operator=(const PropertyValue& Other);
		PropertyValue(PropertyValue&& Other) noexcept;
		PropertyValue& operator=(PropertyValue&& Other) noexcept;

		// A shared child holding a deep copy; destroying the last holder clears and frees it.
		static PropertyValuePtr MakeShared(const PropertyValue& Source);
		static PropertyValuePtr MakeShared();
		// Clears and frees a value made with new, for holders that manage it themselves.
		static void Delete(PropertyValue* Value);

		void InitNone() { Clear(); }
		void MakeContainer(PropertyKind ContainerKind);
		void MakeInteger(uint32_t Value);
		void MakeFloat(float Value);
		// Interns the text; None when it is null or its id is 0.
		void MakeName(const char* Text);
		void MakeNameId(NameId Id);
		void Clear();

		PropertyKind GetKind() const { return Kind; }
		bool IsNone() const { return Kind == PropertyKind::None; }
		bool IsInteger() const { return Kind == PropertyKind::Integer; }
		bool IsFloat() const { return Kind == PropertyKind::Float; }
		bool IsName() const { return Kind == PropertyKind::Name; }
		bool IsMap() const { return Kind == PropertyKind::Map; }
		bool IsArray() const { return Kind == PropertyKind::Array; }

		// Typed reads leave the output untouched when they answer false.
		// Integer and Name answer with their value; nothing else is converted.
		bool GetUInt(uint32_t& Out) const;
		// Float only.
		bool GetFloat(float& Out) const;
		bool GetArray(const PropertyArray*& Out) const;
		const PropertyMap* GetMap() const { return IsMap() ? Payload.Map : nullptr; }
		// The child under the key of a Map; null when absent or not a Map.
		PropertyValue* FindChild(uint32_t Key) const;
		// The item of an Array; null past the end or when not an Array.
		PropertyValue* GetItem(uint32_t Index) const;

		void Assign(const PropertyValue& Source);
		void AssignMap(const PropertyMap& Source);
		void AssignArray(const PropertyArray& Source);
		// Makes this a Map when it is not one. An existing child keeps its identity and takes a copy of Value.
		bool SetChild(uint32_t Key, const PropertyValue& Value);
		bool SetChild(uint32_t Key, PropertyValue&& Value);
		// Makes this an Array when it is not one, and appends a copy.
		bool AppendItem(const PropertyValue& Value);
		bool AppendItem(PropertyValue&& Value);

		// Read the members or items of the object or array that the cursor has entered.
		Result ReadJsonObject(JsonCursor& Cursor, uint32_t PlatformId, JsonReadState& State);
		Result ReadJsonArray(JsonCursor& Cursor, uint32_t PlatformId);

		// Whether the payload is non-zero: the test the include member makes.
		bool HasNonZeroPayload() const;

		friend bool operator==(const PropertyValue& A, const PropertyValue& B);

	private:
		PropertyKind Kind = PropertyKind::None;
		union
		{
			uint32_t UInt;
			float Float;
			PropertyMap* Map;
			PropertyArray* Array;
			void* Pointer;
		} Payload{.Pointer = nullptr};
	};
} // namespace aumbra
