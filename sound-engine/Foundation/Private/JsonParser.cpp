/*
 * Parses JSON text into a tree of nodes and offers a cursor to walk it. The parser makes one pass
 * over a writable buffer, decoding strings in place, so names and string values point into that
 * text while the nodes sit in blocks of the allocator. Text and allocator must therefore both
 * outlive the tree. The document class copies its source, owns both, and moves through the tree
 * with Next and matching Begin and End calls. A failed parse yields a null root with a message,
 * line and offset.
 */
#include "JsonParser.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>

namespace aumbra
{
	namespace
	{
		// Rounds up to the next multiple of the strictest basic alignment, which must be a power
		// of two for the mask to work. With an alignment of 16, 20 bytes become 32 and 32 stay 32.
		constexpr size_t Align(size_t Bytes)
		{
			constexpr size_t Alignment = alignof(std::max_align_t);
			return (Bytes + Alignment - 1) & ~(Alignment - 1);
		}

		// The terminator counts as an end, which keeps the number scan inside the text.
		bool IsTokenEnd(char Byte)
		{
			return Byte == ' ' || Byte == '\t' || Byte == '\n' || Byte == '\r' || Byte == ',' || Byte == ']' ||
			       Byte == '}' || Byte == '\0';
		}

		int HexValue(char Byte)
		{
			if (Byte >= '0' && Byte <= '9')
			{
				return Byte - '0';
			}
			if (Byte >= 'a' && Byte <= 'f')
			{
				return Byte - 'a' + 10;
			}
			if (Byte >= 'A' && Byte <= 'F')
			{
				return Byte - 'A' + 10;
			}
			return -1;
		}

		// Serves one parse: the state starts fresh with the object and is not reset by Run.
		class Parser
		{
		public:
			Parser(char* Text, JsonBlockAllocator& Allocator)
			    : Position(Text)
			    , Allocator(Allocator)
			{
			}

			JsonNode* Run(char** OutErrorPosition, const char** OutErrorMessage, int* OutErrorLine)
			{
				if (*Position == '\0')
				{
					return nullptr;
				}
				while (true)
				{
					// One token per turn. Whitespace is skipped after the token, so the text has
					// to start directly with its root.
					if (!Token())
					{
						break;
					}
					while (*Position == ' ' || *Position == '\t' || *Position == '\n' || *Position == '\r')
					{
						// Line feeds are met only here: strings may not hold them, and they end numbers.
						LinesBefore += *Position == '\n' ? 1 : 0;
						++Position;
					}
					if (*Position == '\0')
					{
						// Top is null again once each opened container has been closed; only then
						// is the root complete.
						if (!Top)
						{
							return Root;
						}
						Fail(Position, "Not all objects/arrays have been properly closed");
						break;
					}
				}
				if (OutErrorPosition)
				{
					*OutErrorPosition = ErrorPosition;
				}
				if (OutErrorMessage)
				{
					*OutErrorMessage = ErrorMessage;
				}
				if (OutErrorLine)
				{
					*OutErrorLine = ErrorLine;
				}
				return nullptr;
			}

		private:
			// Records the error and returns false, so token methods can return its result directly
			// and end the loop in Run.
			bool Fail(char* At, const char* Message)
			{
				ErrorPosition = At;
				ErrorMessage = Message;
				// The reported byte is never a line feed itself, except as the text's first byte.
				ErrorLine = 1 + LinesBefore;
				return false;
			}

			// Gives the node the key read before it, if there is one. Clearing PendingName is what
			// makes the next string in an object count as a key again.
			JsonNode* NewNode(JsonNodeType Type)
			{
				void* Memory = Allocator.Allocate(sizeof(JsonNode));
				JsonNode* Node = new (Memory) JsonNode();
				Node->Type = Type;
				Node->Name = PendingName;
				PendingName = nullptr;
				return Node;
			}

			// Links the node as the last child of Top, which must not be null. LastChild keeps
			// this constant in time and the children in text order.
			void Append(JsonNode* Node)
			{
				Node->Parent = Top;
				if (Top->LastChild)
				{
					Top->LastChild->NextSibling = Node;
				}
				else
				{
					Top->FirstChild = Node;
				}
				Top->LastChild = Node;
			}

			bool Token()
			{
				const char Byte = *Position;
				switch (Byte)
				{
					case '{':
					case '[':
						return OpenContainer(Byte == '{' ? JsonNodeType::Object : JsonNodeType::Array);
					case '}':
					case ']':
					{
						const JsonNodeType Expected = Byte == '}' ? JsonNodeType::Object : JsonNodeType::Array;
						// A closer has to match the innermost open container, so "[}" fails here,
						// as does a closer with nothing open.
						if (!Top || Top->Type != Expected)
						{
							return Fail(Position, "Mismatch closing brace/bracket");
						}
						Top = Top->Parent;
						--Depth;
						++Position;
						return true;
					}
					case '"':
						if (!Top)
						{
							return Fail(Position, "Unexpected character");
						}
						return String();
					case ',':
						if (!Top)
						{
							return Fail(Position, "Unexpected character");
						}
						++Position;
						return true;
					case ':':
						if (!Top || Top->Type != JsonNodeType::Object)
						{
							return Fail(Position, "Unexpected character");
						}
						++Position;
						return true;
					case 't':
					case 'f':
					case 'n':
						if (!Top)
						{
							return Fail(Position, "Unexpected character");
						}
						return Keyword();
					default:
						if (Byte == '-' || (Byte >= '0' && Byte <= '9'))
						{
							if (!Top)
							{
								return Fail(Position, "Unexpected character");
							}
							return Number();
						}
						return Fail(Position, "Unexpected character");
				}
			}

			bool OpenContainer(JsonNodeType Type)
			{
				// After the root closes, Top is null but Root stays set, which tells a second root
				// from the first.
				if (!Top && Root)
				{
					return Fail(Position + 1, "Second root. Only one root allowed");
				}
				if (Depth >= JsonMaxDepth)
				{
					return Fail(Position, "Objects/arrays nested too deeply");
				}
				JsonNode* Node = NewNode(Type);
				if (Top)
				{
					Append(Node);
				}
				else
				{
					Root = Node;
				}
				Top = Node;
				++Depth;
				++Position;
				return true;
			}

			bool String()
			{
				char* Content = Position + 1;
				char* Read = Content;
				char* Write = Content;
				while (true)
				{
					const unsigned char Byte = static_cast<unsigned char>(*Read);
					if (Byte == '"')
					{
						*Write = '\0';
						// Without escapes the terminator has just replaced the closing quote, so
						// parsing must resume behind it.
						Position = Read + 1;
						break;
					}
					// Also catches the terminator of the text, which ends an unclosed string. The
					// byte is unsigned so that UTF-8 bytes from 0x80 up do not compare as
					// negative.
					if (Byte < 0x20)
					{
						return Fail(Content, "Control characters not allowed in strings");
					}
					if (Byte != '\\')
					{
						*Write++ = static_cast<char>(Byte);
						++Read;
						continue;
					}
					const char Escape = Read[1];
					char Decoded = 0;
					switch (Escape)
					{
						case '"':
						case '/':
						case '\\':
							Decoded = Escape;
							break;
						case 'b':
							Decoded = '\b';
							break;
						case 'f':
							Decoded = '\f';
							break;
						case 'n':
							Decoded = '\n';
							break;
						case 'r':
							Decoded = '\r';
							break;
						case 't':
							Decoded = '\t';
							break;
						case 'u':
						{
							uint32_t CodePoint = 0;
							for (int Digit = 2; Digit < 6; ++Digit)
							{
								const int Value = HexValue(Read[Digit]);
								if (Value < 0)
								{
									return Fail(Read, "Bad unicode codepoint");
								}
								CodePoint = CodePoint * 16 + uint32_t(Value);
							}
							// Surrogate pairs are not combined; each half is written on its own.
							if (CodePoint < 0x80)
							{
								*Write++ = static_cast<char>(CodePoint);
							}
							else if (CodePoint < 0x800)
							{
								*Write++ = static_cast<char>(0xC0 | (CodePoint >> 6));
								*Write++ = static_cast<char>(0x80 | (CodePoint & 0x3F));
							}
							else
							{
								*Write++ = static_cast<char>(0xE0 | (CodePoint >> 12));
								*Write++ = static_cast<char>(0x80 | ((CodePoint >> 6) & 0x3F));
								*Write++ = static_cast<char>(0x80 | (CodePoint & 0x3F));
							}
							Read += 6;
							continue;
						}
						default:
							return Fail(Content, "Unrecognized escape sequence");
					}
					*Write++ = Decoded;
					Read += 2;
				}
				// In an object the first string is the key and waits in PendingName; the next
				// value takes it. In {"a":"b"}, "a" creates no node and "b" becomes a node named
				// "a". Strings in an array are values at once.
				if (Top->Type == JsonNodeType::Object && !PendingName)
				{
					PendingName = Content;
					return true;
				}
				JsonNode* Node = NewNode(JsonNodeType::String);
				Node->Value.String = Content;
				Append(Node);
				return true;
			}

			// Finds the end of the token first, then picks the type: a '.', 'e' or 'E' makes it a
			// float, otherwise it is an integer. So 1e3 is a float and 1000 an integer.
			bool Number()
			{
				char* First = Position;
				char* Last = First;
				bool bFloat = false;
				while (!IsTokenEnd(*Last))
				{
					bFloat = bFloat || *Last == '.' || *Last == 'e' || *Last == 'E';
					++Last;
				}
				JsonNode* Node;
				if (bFloat)
				{
					float Value = 0.0f;
					const char* Stop = JsonParseFloat(First, Last, Value);
					// The float parser stops at the first byte it cannot use; anything but the
					// token's end is an error at that byte.
					if (Stop != Last)
					{
						return Fail(const_cast<char*>(Stop), "Bad float number");
					}
					Node = NewNode(JsonNodeType::Float);
					Node->Value.Float = Value;
				}
				else
				{
					const char* Digit = First;
					// The sign is a factor in unsigned arithmetic, where overflow is defined. For
					// -5, 5 times 0xFFFFFFFF wraps to 0xFFFFFFFB, which is -5 as a signed value.
					uint32_t Sign = 1;
					if (*Digit == '-' || *Digit == '+')
					{
						Sign = *Digit == '-' ? uint32_t(-1) : 1u;
						++Digit;
					}
					uint32_t Value = 0; // wraps like a 32-bit integer
					for (; Digit != Last; ++Digit)
					{
						if (*Digit < '0' || *Digit > '9')
						{
							return Fail(const_cast<char*>(Digit), "Bad integer number");
						}
						Value = Value * 10u + uint32_t(*Digit - '0');
					}
					Node = NewNode(JsonNodeType::Int);
					Node->Value.Int = static_cast<int32_t>(Value * Sign);
				}
				Append(Node);
				// The byte that ended the number is left for the main loop, since it may be a
				// comma or a closer.
				Position = Last;
				return true;
			}

			bool Keyword()
			{
				JsonNode* Node;
				// The comparison stops at the terminator, so a text cut off inside a word is not
				// read past its end.
				if (std::strncmp(Position, "true", 4) == 0)
				{
					Node = NewNode(JsonNodeType::Bool);
					Node->Value.Bool = 1;
					Position += 4;
				}
				else if (std::strncmp(Position, "false", 5) == 0)
				{
					Node = NewNode(JsonNodeType::Bool);
					Node->Value.Bool = 0;
					Position += 5;
				}
				else if (std::strncmp(Position, "null", 4) == 0)
				{
					Node = NewNode(JsonNodeType::Null);
					Position += 4;
				}
				else
				{
					return Fail(Position, "Unknown identifier");
				}
				Append(Node);
				return true;
			}

			char* Position;
			JsonBlockAllocator& Allocator;
			JsonNode* Root = nullptr;
			// Innermost open container, which receives new nodes; null before the root opens and
			// after it closes.
			JsonNode* Top = nullptr;
			// Key still waiting for its value; points into the text.
			const char* PendingName = nullptr;
			// Number of open containers, from the root down to Top.
			uint32_t Depth = 0;
			int LinesBefore = 0;
			char* ErrorPosition = nullptr;
			const char* ErrorMessage = nullptr;
			int ErrorLine = 0;
		};
	} // namespace

	JsonBlockAllocator::JsonBlockAllocator(size_t BlockSize)
	    : BlockSize(BlockSize)
	{
	}

	JsonBlockAllocator::~JsonBlockAllocator()
	{
		FreeAll();
	}

	// Hands out memory by advancing an offset in the newest block. Older blocks are not searched
	// again, and single pieces cannot be returned; FreeAll releases everything together.
	void* JsonBlockAllocator::Allocate(size_t Bytes)
	{
		const size_t Needed = Align(Bytes);
		// Used never exceeds Size, so the subtraction cannot wrap.
		if (Newest && Newest->Size - Newest->Used >= Needed)
		{
			void* Memory = static_cast<char*>(Newest->Block) + Newest->Used;
			Newest->Used += Needed;
			return Memory;
		}
		const size_t Header = Align(sizeof(BlockHeader));
		// The block header shares the allocation with the data. A request too big for a normal
		// block gets one of its own size: with a 32-byte header and 1024-byte blocks, 2000 bytes
		// lead to a block of 2032.
		const size_t Size = BlockSize > Needed + Header ? BlockSize : Needed + Header;
		void* Block = std::malloc(Size);
		if (!Block)
		{
			throw std::bad_alloc();
		}
		auto* NewHeader = static_cast<BlockHeader*>(Block);
		NewHeader->Size = Size;
		NewHeader->Used = Header + Needed;
		NewHeader->Block = Block;
		NewHeader->Next = Newest;
		Newest = NewHeader;
		return static_cast<char*>(Block) + Header;
	}

	// Invalidates all memory handed out so far. The allocator can be used again afterwards, and a
	// second call does nothing.
	void JsonBlockAllocator::FreeAll()
	{
		while (Newest)
		{
			// The header lies inside the block being freed, so the link has to be read first.
			BlockHeader* Older = Newest->Next;
			std::free(Newest->Block);
			Newest = Older;
		}
	}

	// Overwrites Text while parsing, even when it fails. Text must be writable and
	// null-terminated.
	JsonNode* JsonParse(char* Text, char** OutErrorPosition, const char** OutErrorMessage, int* OutErrorLine,
	                    JsonBlockAllocator& Allocator)
	{
		// Run returns early on empty text without touching its outputs. Clearing the message here
		// lets a caller tell that case from a syntax error.
		if (OutErrorMessage)
		{
			*OutErrorMessage = nullptr;
		}
		return Parser(Text, Allocator).Run(OutErrorPosition, OutErrorMessage, OutErrorLine);
	}

	// Returns where it stopped, and the caller compares that with Last to detect bad input. For
	// "-1.5e2" the digits give 1.5, the sign makes it -1.5, and the power of 100 makes it -150. An
	// empty range gives 0 and counts as fully read.
	const char* JsonParseFloat(const char* First, const char* Last, float& OutValue)
	{
		if (First == Last)
		{
			OutValue = 0.0f;
			return Last;
		}
		const char* At = First;
		float Sign = 1.0f;
		if (*At == '-' || *At == '+')
		{
			Sign = *At == '-' ? -1.0f : 1.0f;
			++At;
		}
		float Value = 0.0f;
		while (At != Last && *At >= '0' && *At <= '9')
		{
			Value = Value * 10.0f + float(*At - '0');
			++At;
		}
		if (At != Last && *At == '.')
		{
			++At;
			float Factor = 0.1f;
			while (At != Last && *At >= '0' && *At <= '9')
			{
				Value += float(*At - '0') * Factor;
				Factor *= 0.1f;
				++At;
			}
		}
		Value *= Sign;
		if (At != Last && (*At == 'e' || *At == 'E'))
		{
			++At;
			bool bNegative = false;
			if (At != Last && (*At == '-' || *At == '+'))
			{
				bNegative = *At == '-';
				++At;
			}
			// Saturated: past a few dozen the power is infinite anyway.
			uint32_t Exponent = 0;
			while (At != Last && *At >= '0' && *At <= '9')
			{
				Exponent = Exponent > 100000 ? Exponent : Exponent * 10u + uint32_t(*At - '0');
				++At;
			}
			if (Exponent != 0)
			{
				// Power already holds the first factor of ten, so an exponent of 1 takes no step.
				// Stopping at infinity bounds the loop for huge exponents.
				float Power = 10.0f;
				for (uint32_t Step = 1; Step < Exponent && !std::isinf(Power); ++Step)
				{
					Power *= 10.0f;
				}
				Value = bNegative ? Value / Power : Value * Power;
			}
		}
		OutValue = Value;
		return At;
	}

	JsonPropertyDocument::JsonPropertyDocument() = default;

	JsonPropertyDocument::~JsonPropertyDocument()
	{
		Release();
	}

	// Returns the document to its empty state. The cursor and the Entered stack point into the
	// freed memory, so they are cleared too, and strings obtained from GetString become invalid.
	void JsonPropertyDocument::Release()
	{
		delete Allocator;
		Allocator = nullptr;
		std::free(Text);
		Text = nullptr;
		Current = nullptr;
		NextNode = nullptr;
		Entered.clear();
	}

	// Replaces any earlier document. Null or empty input returns false with the error left blank.
	bool JsonPropertyDocument::Parse(const char* Source)
	{
		Release();
		Error = {};
		if (!Source)
		{
			return false;
		}
		const size_t Length = std::strlen(Source);
		Text = static_cast<char*>(std::malloc(Length + 1));
		Allocator = new JsonBlockAllocator(1024);
		if (!Text)
		{
			return false;
		}
		// The source is copied because parsing writes into the text; the length includes the
		// terminator.
		std::memcpy(Text, Source, Length + 1);
		char* ErrorPosition = nullptr;
		const char* ErrorMessage = nullptr;
		int ErrorLine = 0;
		// The root becomes the pending node, so the first call to Next makes it current.
		NextNode = JsonParse(Text, &ErrorPosition, &ErrorMessage, &ErrorLine, *Allocator);
		if (ErrorMessage)
		{
			Error.Message = ErrorMessage;
			Error.Line = ErrorLine;
			Error.Offset = static_cast<size_t>(ErrorPosition - Text);
		}
		return NextNode != nullptr;
	}

	// At the end of a level this returns false and leaves Current on the last node.
	bool JsonPropertyDocument::Next()
	{
		if (!NextNode)
		{
			return false;
		}
		Current = NextNode;
		NextNode = Current->NextSibling;
		return true;
	}

	// Returns 0 for anything that is not a named member of an object, such as the root or an array
	// element.
	uint32_t JsonPropertyDocument::KeyHash() const
	{
		if (!Current || !Current->Parent || Current->Parent->Type != JsonNodeType::Object || !Current->Name)
		{
			return 0;
		}
		return HashName(Current->Name);
	}

	bool JsonPropertyDocument::GetBool(bool Default) const
	{
		return IsBool() ? Current->Value.Bool != 0 : Default;
	}

	float JsonPropertyDocument::GetFloat(float Default) const
	{
		if (Is(JsonNodeType::Float))
		{
			return Current->Value.Float;
		}
		// Whole numbers are stored as integers, so a caller asking for a float must also get 2 as
		// 2.0.
		if (Is(JsonNodeType::Int))
		{
			return static_cast<float>(Current->Value.Int);
		}
		return Default;
	}

	const char* JsonPropertyDocument::GetString(const char* Default) const
	{
		return IsString() ? Current->Value.String : Default;
	}

	// Enters the current container. No child is current until Next is called; an empty container
	// makes that call return false.
	bool JsonPropertyDocument::Begin(JsonNodeType Type)
	{
		if (!Is(Type))
		{
			return false;
		}
		Entered.push_back(Current);
		NextNode = Current->FirstChild;
		Current = nullptr;
		return true;
	}

	// Leaves the innermost container, whose type must match, even if not all children were
	// visited. The container becomes current again, so Next goes on with its sibling.
	bool JsonPropertyDocument::End(JsonNodeType Type)
	{
		if (Entered.empty() || Entered.back()->Type != Type)
		{
			return false;
		}
		Current = Entered.back();
		Entered.pop_back();
		NextNode = Current->NextSibling;
		return true;
	}

	bool JsonPropertyDocument::BeginObject()
	{
		return Begin(JsonNodeType::Object);
	}
	bool JsonPropertyDocument::EndObject()
	{
		return End(JsonNodeType::Object);
	}
	bool JsonPropertyDocument::BeginArray()
	{
		return Begin(JsonNodeType::Array);
	}
	bool JsonPropertyDocument::EndArray()
	{
		return End(JsonNodeType::Array);
	}
} // namespace aumbra
