/*
 * Runs one callback over an FJsonArchive to turn values into JSON text or to fill them from it.
 * Write gives the callback an archive that forwards to a pretty writer; Read parses the text first
 * and passes the root to ReadValue, whose archive walks the parsed tree with a stack of nodes.
 * Narrow numbers, GUIDs and date-times pass through the wide number and text overloads that both
 * archives implement. The archive keeps the first failure, and after it the reading overloads
 * leave their targets alone.
 */
#include "Serialization/JsonStruct.h"

#include "Serialization/JsonParse.h"

#include <rapidjson/document.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include <cstring>

// Later failures are dropped, so the message names the place where things first went wrong. Where
// reads the current position, so this has to run before the failing member or element is left:
// member "items[2].name": expected a text.
void FJsonArchive::Fail(const FString& Message)
{
	if (Error.IsEmpty())
	{
		const FString Path = Where();
		Error = Path.IsEmpty() ? Message : FString("member \"") + Path + "\": " + Message;
	}
}

// Makes the JSON name of a field by lowering its first capital and then turning each remaining
// "ID" into "Id": "PlayerID" becomes "playerID" and then "playerId".
FString FJsonArchive::MemberName(const char* FieldName)
{
	std::string Name(FieldName);
	if (!Name.empty() && Name[0] >= 'A' && Name[0] <= 'Z')
	{
		Name[0] = static_cast<char>(Name[0] - 'A' + 'a');
	}
	for (size_t At = Name.find("ID"); At != std::string::npos; At = Name.find("ID", At + 2))
	{
		Name[At + 1] = 'd';
	}
	return FString(std::move(Name));
}

namespace
{
	// Reads into the wide type first, so that the range is checked before the cast could lose
	// anything. For uint8, 300 arrives as a uint64, exceeds 255 and fails, and V keeps its old
	// value.
	template <typename TNarrow, typename TWide>
	void NarrowValue(FJsonArchive& Ar, TNarrow& V)
	{
		TWide Wide = static_cast<TWide>(V);
		Ar.Value(Wide);
		if (Ar.IsLoading() && Ar.IsOk())
		{
			// For float, min() is the smallest positive normal value, so lowest() is needed to let
			// negative numbers through.
			if (Wide < static_cast<TWide>(std::numeric_limits<TNarrow>::lowest()) ||
			    Wide > static_cast<TWide>(std::numeric_limits<TNarrow>::max()))
			{
				Ar.Fail("number out of range");
				return;
			}
			V = static_cast<TNarrow>(Wide);
		}
	}
}

void FJsonArchive::Value(int32& V)
{
	NarrowValue<int32, int64>(*this, V);
}

void FJsonArchive::Value(uint32& V)
{
	NarrowValue<uint32, uint64>(*this, V);
}

void FJsonArchive::Value(uint8& V)
{
	NarrowValue<uint8, uint64>(*this, V);
}

void FJsonArchive::Value(float& V)
{
	NarrowValue<float, double>(*this, V);
}

// Travels as text. When loading, the text is parsed only if it was read, so a value of the wrong
// type doesn't have an empty text parsed into V.
void FJsonArchive::Value(FGuid& V)
{
	FString Text = IsLoading() ? FString() : V.ToString(EGuidFormats::Digits);
	Value(Text);
	if (IsLoading() && IsOk() && !FGuid::Parse(Text, V))
	{
		Fail("not a GUID");
	}
}

void FJsonArchive::Value(FDateTime& V)
{
	FString Text = IsLoading() ? FString() : V.ToString();
	Value(Text);
	if (IsLoading() && IsOk() && !FDateTime::Parse(Text, V))
	{
		Fail("not a date-time");
	}
}

namespace
{
	using FPrettyWriter = rapidjson::PrettyWriter<rapidjson::StringBuffer>;

	// Borrows the writer, which must outlive it. Where is empty here, so a failure while writing
	// carries no member path.
	class FJsonWriteArchive final : public FJsonArchive
	{
	public:
		explicit FJsonWriteArchive(FPrettyWriter& InWriter)
		    : Writer(InWriter)
		{
		}
		bool IsLoading() const override { return false; }

		void Value(FString& V) override
		{
			// The length is passed along, so a NUL inside the text doesn't cut it short.
			Writer.String(V.ToStdString().data(), static_cast<rapidjson::SizeType>(V.ToStdString().size()));
		}
		void Value(bool& V) override { Writer.Bool(V); }
		void Value(int64& V) override { Writer.Int64(V); }
		void Value(uint64& V) override { Writer.Uint64(V); }
		void Value(double& V) override { Writer.Double(V); }
		using FJsonArchive::Value;

		void BeginObject() override { Writer.StartObject(); }
		bool EnterMember(const FString& JsonName) override
		{
			Writer.Key(JsonName.ToStdString().data(), static_cast<rapidjson::SizeType>(JsonName.ToStdString().size()));
			return true;
		}
		void LeaveMember() override {}
		void EndObject() override { Writer.EndObject(); }

		// Hands back the caller's count, where the reading archive returns the count found in the
		// JSON; one loop over the result serves both directions.
		int32 BeginArray(int32 NumToWrite) override
		{
			Writer.StartArray();
			return NumToWrite;
		}
		void EnterElement(int32) override {}
		void LeaveElement() override {}
		void EndArray() override { Writer.EndArray(); }

		TArray<FString> BeginMap(const TArray<FString>& KeysToWrite) override
		{
			Writer.StartObject();
			return KeysToWrite;
		}
		void EnterMapValue(int32, const FString& Key) override { EnterMember(Key); }
		void LeaveMapValue() override {}
		void EndMap() override { Writer.EndObject(); }

	protected:
		FString Where() const override { return FString(); }

	private:
		FPrettyWriter& Writer;
	};

	// The top of Stack is the value being read. Frames point into the parsed tree, which must stay
	// alive and unchanged meanwhile. Each successful Enter call needs its Leave call; an
	// EnterMember that returned false pushed nothing and must not be left.
	class FJsonReadArchive final : public FJsonArchive
	{
	public:
		explicit FJsonReadArchive(const rapidjson::Value& Root) { Stack.push_back({&Root, FString()}); }
		bool IsLoading() const override { return true; }

		void Value(FString& V) override
		{
			// The type test is evaluated before Expect is called, so it looks at Top even after an
			// earlier failure.
			if (const rapidjson::Value* Current = Expect(Top().IsString(), "expected a text"))
			{
				V = FString(Current->GetString(), Current->GetStringLength());
			}
		}
		void Value(bool& V) override
		{
			if (const rapidjson::Value* Current = Expect(Top().IsBool(), "expected true or false"))
			{
				V = Current->GetBool();
			}
		}
		void Value(int64& V) override
		{
			// RapidJSON parses 3.0 as a double, so it is refused here just like a number beyond 64
			// bits.
			if (const rapidjson::Value* Current = Expect(Top().IsInt64(), "expected a whole number in range"))
			{
				V = Current->GetInt64();
			}
		}
		void Value(uint64& V) override
		{
			if (const rapidjson::Value* Current = Expect(Top().IsUint64(), "expected a whole number in range"))
			{
				V = Current->GetUint64();
			}
		}
		void Value(double& V) override
		{
			if (const rapidjson::Value* Current = Expect(Top().IsNumber(), "expected a number"))
			{
				V = Current->GetDouble();
			}
		}
		using FJsonArchive::Value;

		void BeginObject() override { Expect(Top().IsObject(), "expected an object"); }
		bool EnterMember(const FString& JsonName) override
		{
			// Testing for an object here keeps MemberBegin from being called on another kind of
			// value.
			if (!IsOk() || !Top().IsObject())
			{
				return false;
			}
			const std::string& Wanted = JsonName.ToStdString();
			for (auto It = Top().MemberBegin(); It != Top().MemberEnd(); ++It)
			{
				// Names match whatever their case, and the first match in document order wins. A
				// missing member returns false without recording a failure.
				if (It->name.GetStringLength() == Wanted.size() &&
				    FCString::Strnicmp(It->name.GetString(), Wanted.c_str(), Wanted.size()) == 0)
				{
					Stack.push_back({&It->value, JsonName});
					return true;
				}
			}
			return false;
		}
		void LeaveMember() override { Stack.pop_back(); }
		void EndObject() override {}

		int32 BeginArray(int32) override
		{
			if (!Expect(Top().IsArray(), "expected an array"))
			{
				// Zero elements keeps the caller from entering any after the failure.
				return 0;
			}
			return static_cast<int32>(Top().Size());
		}
		void EnterElement(int32 Index) override
		{
			// Index must be below the count from BeginArray. The pointer leads into the tree and
			// not into Stack, so growing Stack doesn't disturb it.
			Stack.push_back({&Top()[static_cast<rapidjson::SizeType>(Index)], FString::Printf("[%d]", Index)});
		}
		void LeaveElement() override { Stack.pop_back(); }
		void EndArray() override {}

		TArray<FString> BeginMap(const TArray<FString>&) override
		{
			TArray<FString> Keys;
			if (Expect(Top().IsObject(), "expected an object"))
			{
				for (auto It = Top().MemberBegin(); It != Top().MemberEnd(); ++It)
				{
					Keys.emplace_back(It->name.GetString(), It->name.GetStringLength());
				}
			}
			return Keys;
		}
		void EnterMapValue(int32 Index, const FString& Key) override
		{
			// Goes by the position of the key in BeginMap's result and not by its name, so
			// duplicate keys each reach their own value.
			Stack.push_back({&(Top().MemberBegin() + Index)->value, Key});
		}
		void LeaveMapValue() override { Stack.pop_back(); }
		void EndMap() override {}

	protected:
		// Joins the frame names from the root down, skipping the unnamed root: "items", "[2]" and
		// "name" give "items[2].name".
		FString Where() const override
		{
			FString Path;
			for (const FFrame& Frame : Stack)
			{
				if (Frame.Name.IsEmpty())
				{
					continue;
				}
				if (!Path.IsEmpty() && !Frame.Name.StartsWith("["))
				{
					Path += ".";
				}
				Path += Frame.Name;
			}
			return Path;
		}

	private:
		struct FFrame
		{
			const rapidjson::Value* Node;
			FString Name;
		};

		const rapidjson::Value& Top() const { return *Stack.back().Node; }
		// Gives the current node only if nothing has failed so far and the type fits; a null
		// result tells the caller to leave its target as it is.
		const rapidjson::Value* Expect(bool bFits, const char* Message)
		{
			if (!IsOk())
			{
				return nullptr;
			}
			if (!bFits)
			{
				Fail(Message);
				return nullptr;
			}
			return &Top();
		}

		TArray<FFrame> Stack;
	};
}

namespace JsonStructDetail
{
	FString Write(const std::function<void(FJsonArchive&)>& Root)
	{
		rapidjson::StringBuffer Buffer;
		FPrettyWriter Writer(Buffer);
		Writer.SetIndent('\t', 1);
		FJsonWriteArchive Archive(Writer);
		Root(Archive);
		return FString(Buffer.GetString(), Buffer.GetSize());
	}

	// Stops nothing midway: the callback runs to its end, and values read before a failure stay in
	// their targets even though the result is false.
	bool ReadValue(const rapidjson::Value& Value, const std::function<void(FJsonArchive&)>& Root, FString* OutError)
	{
		FJsonReadArchive Archive(Value);
		Root(Archive);
		if (!Archive.IsOk())
		{
			if (OutError)
			{
				*OutError = Archive.GetError();
			}
			return false;
		}
		return true;
	}

	bool Read(std::string_view Text, const std::function<void(FJsonArchive&)>& Root, FString* OutError)
	{
		rapidjson::Document Document;
		FJsonParseError Error;
		if (!ParseJsonText(Text, Document, &Error))
		{
			if (OutError)
			{
				*OutError = FString::Printf("not JSON: %s at offset %zu", *Error.Message, Error.Offset);
			}
			return false;
		}
		return ReadValue(Document, Root, OutError);
	}
}
