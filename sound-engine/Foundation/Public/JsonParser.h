#pragma once

// The engine's own lenient JSON parser. It decodes strings in place in a writable copy of the text and builds
// its node tree from a block allocator. A property document owns the copy, the blocks and the tree, and walks
// the tree through a cursor: one node at a time, entering and leaving objects and arrays.

#include "Names.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace aumbra
{
	enum class JsonNodeType : uint32_t
	{
		Null = 0,
		Object = 1,
		Array = 2,
		String = 3,
		Int = 4,
		Float = 5,
		Bool = 6,
	};

	struct JsonNode
	{
		JsonNode* Parent = nullptr;
		JsonNode* NextSibling = nullptr;
		JsonNode* FirstChild = nullptr;
		JsonNode* LastChild = nullptr;
		// The decoded member name inside the text; null for array items, the root and unnamed values.
		const char* Name = nullptr;
		union
		{
			const char* String;
			int32_t Int;
			float Float;
			int32_t Bool;
		} Value{nullptr};
		JsonNodeType Type = JsonNodeType::Null;
	};

	// Hands out memory from malloc'd blocks, newest first; nothing is freed until FreeAll.
	class JsonBlockAllocator
	{
	public:
		explicit JsonBlockAllocator(size_t BlockSize);
		~JsonBlockAllocator();
		JsonBlockAllocator(const JsonBlockAllocator&) = delete;
		JsonBlockAllocator& operator=(const JsonBlockAllocator&) = delete;

		void* Allocate(size_t Bytes);
		void FreeAll();

	private:
		struct BlockHeader
		{
			size_t Size;
			size_t Used;
			void* Block;
			BlockHeader* Next;
		};
		size_t BlockSize;
		BlockHeader* Newest = nullptr;
	};

	// Containers nested deeper than this are refused: the readers of the tree recurse per level.
	inline constexpr uint32_t JsonMaxDepth = 512;

	// Parses Text in place. Returns the root, or null: without error for an empty text, else with the message,
	// the offending position and its line.
	JsonNode* JsonParse(char* Text, char** OutErrorPosition, const char** OutErrorMessage, int* OutErrorLine,
	                    JsonBlockAllocator& Allocator);

	// Parses a number in [First, Last); the caller accepts it only when the returned position is Last.
	const char* JsonParseFloat(const char* First, const char* Last, float& OutValue);

	// The walking interface of a parsed document.
	class JsonCursor
	{
	public:
		virtual ~JsonCursor() = default;
		virtual bool IsValid() const = 0;
		virtual bool IsBool() const = 0;
		virtual bool IsNumber() const = 0;
		virtual bool IsString() const = 0;
		virtual bool IsObject() const = 0;
		virtual bool IsArray() const = 0;
		virtual bool HasNext() const = 0;
		virtual bool Next() = 0;
		virtual uint32_t KeyHash() const = 0;
		virtual bool GetBool(bool Default) const = 0;
		virtual float GetFloat(float Default) const = 0;
		virtual const char* GetString(const char* Default) const = 0;
		virtual bool BeginObject() = 0;
		virtual bool EndObject() = 0;
		virtual bool BeginArray() = 0;
		virtual bool EndArray() = 0;
	};

	struct JsonParseError
	{
		const char* Message = nullptr; // null when the parse did not fail
		int Line = 0;
		size_t Offset = 0; // of the offending byte, in the text
	};

	class JsonPropertyDocument : public JsonCursor
	{
	public:
		JsonPropertyDocument();
		~JsonPropertyDocument() override;
		JsonPropertyDocument(const JsonPropertyDocument&) = delete;
		JsonPropertyDocument& operator=(const JsonPropertyDocument&) = delete;

		// Copies and parses the text; true when a root was produced.
		bool Parse(const char* Text);
		// Why the last Parse failed, for diagnostics.
		const JsonParseError& GetError() const { return Error; }

		bool IsValid() const override { return Current != nullptr; }
		bool IsBool() const override { return Is(JsonNodeType::Bool); }
		bool IsNumber() const override { return Is(JsonNodeType::Int) || Is(JsonNodeType::Float); }
		bool IsString() const override { return Is(JsonNodeType::String); }
		bool IsObject() const override { return Is(JsonNodeType::Object); }
		bool IsArray() const override { return Is(JsonNodeType::Array); }
		bool HasNext() const override { return NextNode != nullptr; }
		bool Next() override;
		uint32_t KeyHash() const override;
		bool GetBool(bool Default) const override;
		float GetFloat(float Default) const override;
		const char* GetString(const char* Default) const override;
		bool BeginObject() override;
		bool EndObject() override;
		bool BeginArray() override;
		bool EndArray() override;

	private:
		bool Is(JsonNodeType Type) const { return Current && Current->Type == Type; }
		bool Begin(JsonNodeType Type);
		bool End(JsonNodeType Type);
		void Release();

		char* Text = nullptr;
		JsonBlockAllocator* Allocator = nullptr;
		JsonNode* Current = nullptr;
		JsonNode* NextNode = nullptr;
		std::vector<JsonNode*> Entered;
		JsonParseError Error;
	};
} // namespace aumbra
