#pragma once

// A compact JSON writer: no white space, the standard string escapes (other control characters as \u00XX, UTF-8
// kept as it is), integers as 64-bit decimals and other numbers with "%.17g". Values must be written in a valid
// order (a key before each member's value); the writer keeps the commas.
//
//   FJsonCompactWriter W;
//   W.BeginObject(); W.Key("n"); W.Int(3); W.EndObject();   // {"n":3}

#include "Core/String.h"

class FJsonCompactWriter
{
public:
	void BeginObject();
	void EndObject();
	void BeginArray();
	void EndArray();
	void Key(const FString& Name);
	void String(const FString& Value);
	void Int(int64 Value);
	// Non-finite values have no JSON form and are written as null.
	void Double(double Value);
	void Bool(bool bValue);
	void Null();
	// Text that is already JSON, inserted as it is.
	void Raw(const FString& Json);

	// Room for Bytes of text, so a large document grows without copies.
	void Reserve(size_t Bytes) { Out().reserve(Bytes); }
	// Writes into Storage's memory (its text is dropped), so a caller can reuse one large buffer.
	void UseStorage(std::string&& Storage)
	{
		Storage.clear();
		Storage.append(Out());
		Out().swap(Storage);
	}
	const FString& GetText() const { return Text; }
	FString&& TakeText() { return std::move(Text); }

	// Value as a quoted JSON string.
	static void AppendQuoted(std::string& Out, const FString& Value);

private:
	void BeforeValue();

	FString Text;
	std::string& Out() { return Text.GetStdString(); }
	// Per open container: whether it holds a value yet.
	TArray<bool> HasValue;
	bool bAfterKey = false;
};
