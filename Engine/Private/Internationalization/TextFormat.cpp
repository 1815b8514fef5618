/*
 * Compiles patterns such as "{Count}|plural(one=item,other=items)" once into a list of literal and
 * argument segments, then formats by walking that list. While compiling, a keyword is looked up in
 * a mutex-guarded registry and the raw text in its parentheses goes to the factory found. The
 * built-in factories compile each form as a pattern of its own, so placeholders and modifiers can
 * nest. Formatting, name collection and validation then recurse down the same tree, from format to
 * segment to modifier to form. Malformed syntax never stops a compile; it stays in the output as
 * plain text.
 */
#include "Internationalization/TextFormatter.h"

#include <algorithm>
#include <mutex>

// Compile fills this in and hands it out as a pointer to const, so the segments stay fixed once a
// format exists.
struct FTextFormat::FCompiled
{
	struct FSegment
	{
		// False for a literal, whose Source and Modifier then stay empty.
		bool bArgument = false;
		// Literal text, or the argument's name.
		FString Text;
		// The placeholder as written, put back when its argument is missing.
		FString Source;
		// Null for a plain placeholder, and also when the keyword is unknown or its factory
		// rejected the arguments.
		std::shared_ptr<ITextFormatArgumentModifier> Modifier;
	};

	FText SourceText;
	TArray<FSegment> Segments;
};

namespace
{
	// Spelled-out ASCII ranges keep the result independent of the locale, and bytes of multi-byte
	// characters simply fail the test.
	bool IsKeywordChar(char C)
	{
		return (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z') || (C >= '0' && C <= '9') || C == '_';
	}

	// Finds the ")" that closes the "(" before Start, skipping quoted runs and nested parentheses.
	size_t FindClosingParen(std::string_view Text, size_t Start)
	{
		// Counts only parentheses opened after Start, so the wanted ")" is the one met at depth 0.
		// In "a(b)c)" the ")" at 3 brings the depth back to 0 and the one at 5 is returned.
		int Depth = 0;
		bool bInQuotes = false;
		for (size_t Pos = Start; Pos < Text.size(); ++Pos)
		{
			const char C = Text[Pos];
			if (bInQuotes)
			{
				if (C == '\\')
				{
					// Steps over the escaped character, so \" does not end the quoted run.
					++Pos;
				}
				else if (C == '"')
				{
					bInQuotes = false;
				}
				continue;
			}
			if (C == '"')
			{
				bInQuotes = true;
			}
			else if (C == '(')
			{
				++Depth;
			}
			else if (C == ')')
			{
				if (Depth == 0)
				{
					return Pos;
				}
				--Depth;
			}
		}
		// Nothing closes the list; Compile then keeps the placeholder and reads "|keyword(" as
		// ordinary text.
		return std::string_view::npos;
	}

	std::shared_ptr<const FTextFormat::FCompiled> Compile(const FText& Pattern)
	{
		auto Compiled = std::make_shared<FTextFormat::FCompiled>();
		Compiled->SourceText = Pattern;
		const std::string_view Text = Pattern.ToString().View();
		std::string Literal;
		auto FlushLiteral = [&]()
		{
			if (!Literal.empty())
			{
				FTextFormat::FCompiled::FSegment Segment;
				Segment.Text = FString(std::move(Literal));
				Compiled->Segments.push_back(std::move(Segment));
				// A moved-from string has an unspecified value, so it is emptied explicitly before
				// the next literal is gathered.
				Literal.clear();
			}
		};
		for (size_t Pos = 0; Pos < Text.size(); ++Pos)
		{
			const char C = Text[Pos];
			// A backtick makes the next character literal, so "`{" gives "{". A backtick at the
			// very end has nothing to escape and is kept.
			if (C == '`' && Pos + 1 < Text.size())
			{
				Literal += Text[++Pos];
				continue;
			}
			if (C != '{')
			{
				Literal += C;
				continue;
			}
			const size_t Close = Text.find('}', Pos + 1);
			const std::string_view Name =
			    Close == std::string_view::npos ? std::string_view() : Text.substr(Pos + 1, Close - Pos - 1);
			// An unclosed "{", an empty "{}" or a name holding "{" or a backtick makes only this
			// brace literal, and scanning goes on right after it. In "{a{b}" the first candidate
			// name is "a{b", so "{a" becomes text and "{b}" is still found as a placeholder.
			if (Name.empty() || Name.find_first_of("{`") != std::string_view::npos)
			{
				Literal += C;
				continue;
			}
			FTextFormat::FCompiled::FSegment Segment;
			Segment.bArgument = true;
			Segment.Text = FString(Name);
			// One past the last character this segment takes. It moves beyond the "}" only if a
			// complete modifier follows.
			size_t End = Close + 1;
			// "|keyword(arguments)" right after the placeholder.
			if (End < Text.size() && Text[End] == '|')
			{
				// For "{N}|gender(a,b)" End is 3, KeywordEnd stops at 10 and ArgsClose is 14,
				// which gives the keyword "gender", the arguments "a,b" and a new End of 15.
				size_t KeywordEnd = End + 1;
				while (KeywordEnd < Text.size() && IsKeywordChar(Text[KeywordEnd]))
				{
					++KeywordEnd;
				}
				// Needs at least one keyword character and a "(" directly after it; otherwise the
				// "|" is left for the literal text that follows.
				if (KeywordEnd > End + 1 && KeywordEnd < Text.size() && Text[KeywordEnd] == '(')
				{
					const size_t ArgsClose = FindClosingParen(Text, KeywordEnd + 1);
					if (ArgsClose != std::string_view::npos)
					{
						const FName Keyword(Text.substr(End + 1, KeywordEnd - End - 1));
						const FString ArgumentsText(Text.substr(KeywordEnd + 1, ArgsClose - KeywordEnd - 1));
						if (const FTextArgumentModifierFactory Factory =
						        FTextFormatter::FindTextArgumentModifier(Keyword))
						{
							// The factory runs after the lookup has released ModifierMutex. That
							// matters because a form with a modifier of its own compiles through
							// this same lookup, and std::mutex cannot be locked twice by one
							// thread.
							Segment.Modifier = Factory(ArgumentsText);
						}
						// A keyword without a working modifier leaves a plain placeholder.
						End = ArgsClose + 1;
					}
				}
			}
			// Covers the modifier too, so a missing argument brings back the whole
			// "{N}|gender(a,b)" and not just "{N}".
			Segment.Source = FString(Text.substr(Pos, End - Pos));
			// The text gathered before the placeholder has to go in first to keep the segments in
			// pattern order.
			FlushLiteral();
			Compiled->Segments.push_back(std::move(Segment));
			// The loop's own increment then lands on End.
			Pos = End - 1;
		}
		FlushLiteral();
		return Compiled;
	}

	// Guards the contents of the map behind Modifiers(). It is held for the map access alone, not
	// while a factory builds a modifier.
	std::mutex ModifierMutex;

	TMap<FName, FTextArgumentModifierFactory>& Modifiers();

	// Gender forms: masculine, feminine and optionally neuter.
	class FTextGenderFormModifier : public ITextFormatArgumentModifier
	{
	public:
		// Gives null when the list cannot be parsed or does not hold two or three values.
		static std::shared_ptr<FTextGenderFormModifier> Create(const FString& ArgumentsText)
		{
			TArray<FString> Values;
			if (!FTextFormatter::ParseValueArguments(ArgumentsText, Values) || Values.size() < 2 || Values.size() > 3)
			{
				return nullptr;
			}
			auto Modifier = std::make_shared<FTextGenderFormModifier>();
			for (const FString& Value : Values)
			{
				Modifier->Forms.push_back(FTextFormat::FromString(Value));
				// Measures the form as written, placeholders included, not the text it will
				// produce.
				Modifier->LongestFormLength = std::max(Modifier->LongestFormLength, Value.Len());
			}
			return Modifier;
		}

		bool Validate(const FCulture& Culture, TArray<FString>& OutValidationErrors) const override
		{
			bool bValid = true;
			for (const FTextFormat& Form : Forms)
			{
				// Uses &= and not a short-circuit, so every form gets to report its errors.
				bValid &= Form.Validate(Culture, OutValidationErrors);
			}
			return bValid;
		}

		void Evaluate(const FFormatArgumentValue& Value, const FFormatNamedArguments& Arguments,
		              FString& OutResult) const override
		{
			// A value of any other type adds nothing to the result, not even the placeholder.
			if (Value.GetType() != EFormatArgumentType::Gender)
			{
				return;
			}
			// The enum's number indexes the forms in the order they were written, and a number
			// past the last form uses the first. With "gender(le,la)" an index of 2 is not below
			// the size 2, so "le" is used.
			size_t Index = static_cast<size_t>(Value.GetGenderValue());
			if (Index >= Forms.size())
			{
				Index = 0;
			}
			Forms[Index].Format(Arguments, OutResult);
		}

		void GetFormatArgumentNames(TArray<FString>& OutArgumentNames) const override
		{
			for (const FTextFormat& Form : Forms)
			{
				Form.GetFormatArgumentNames(OutArgumentNames);
			}
		}

		void EstimateLength(int32& OutLength, bool& bOutUsesFormatArgs) const override
		{
			OutLength = LongestFormLength;
			TArray<FString> Names;
			GetFormatArgumentNames(Names);
			bOutUsesFormatArgs = !Names.empty();
		}

	private:
		TArray<FTextFormat> Forms;
		int32 LongestFormLength = 0;
	};

	// A function-local static, built with the built-in keywords on the first call, so a
	// registration made during another file's static initialisation already finds a complete map.
	TMap<FName, FTextArgumentModifierFactory>& Modifiers()
	{
		static TMap<FName, FTextArgumentModifierFactory> Map = []
		{
			TMap<FName, FTextArgumentModifierFactory> Initial;
			Initial[FName("plural")] = [](const FString& Arguments)
			{ return FTextPluralFormModifier::Create(ETextPluralType::Cardinal, Arguments); };
			Initial[FName("ordinal")] = [](const FString& Arguments)
			{ return FTextPluralFormModifier::Create(ETextPluralType::Ordinal, Arguments); };
			Initial[FName("gender")] = [](const FString& Arguments)
			{ return FTextGenderFormModifier::Create(Arguments); };
			return Initial;
		}();
		return Map;
	}

	// Reads one value at Pos: a quoted run with escapes, or text up to the next ","; blanks around it are dropped.
	bool ReadArgumentValue(std::string_view Text, size_t& Pos, std::string& OutValue)
	{
		// On success Pos ends up on the "," after the value or at the end of Text; stepping over
		// the comma is the caller's job.
		while (Pos < Text.size() && (Text[Pos] == ' ' || Text[Pos] == '\t'))
		{
			++Pos;
		}
		OutValue.clear();
		if (Pos < Text.size() && Text[Pos] == '"')
		{
			++Pos;
			bool bClosed = false;
			while (Pos < Text.size())
			{
				const char C = Text[Pos++];
				// A backslash keeps the next character exactly as it is: \" gives a quote and \n
				// gives the letter n, not a line break.
				if (C == '\\' && Pos < Text.size())
				{
					OutValue += Text[Pos++];
				}
				else if (C == '"')
				{
					bClosed = true;
					break;
				}
				else
				{
					OutValue += C;
				}
			}
			if (!bClosed)
			{
				return false;
			}
			while (Pos < Text.size() && (Text[Pos] == ' ' || Text[Pos] == '\t'))
			{
				++Pos;
			}
			// Only blanks may stand between the closing quote and the next comma, so "a" b is
			// rejected.
			return Pos == Text.size() || Text[Pos] == ',';
		}
		// Without a leading quote, quotes and backslashes have no special meaning and the first
		// comma ends the value. It may be empty.
		const size_t Comma = Text.find(',', Pos);
		const size_t End = Comma == std::string_view::npos ? Text.size() : Comma;
		OutValue = FString(Text.substr(Pos, End - Pos)).TrimStartAndEnd().ToStdString();
		Pos = End;
		return true;
	}
} // namespace

// ---------------------------------------------------------------------------------------------------------------------
// FTextFormat

FTextFormat::FTextFormat()
    : Compiled(Compile(FText::GetEmpty()))
{
}

FTextFormat::FTextFormat(const FText& Pattern)
    : Compiled(Compile(Pattern))
{
}

FTextFormat FTextFormat::FromString(const FString& Pattern)
{
	return FTextFormat(FText::FromString(Pattern));
}

const FText& FTextFormat::GetSourceText() const
{
	return Compiled->SourceText;
}

// Adds names in order of first appearance and skips those already in the array. The array is not
// cleared, which lets a modifier gather the names of all its forms into one list.
void FTextFormat::GetFormatArgumentNames(TArray<FString>& OutArgumentNames) const
{
	for (const FCompiled::FSegment& Segment : Compiled->Segments)
	{
		if (!Segment.bArgument)
		{
			continue;
		}
		if (std::find(OutArgumentNames.begin(), OutArgumentNames.end(), Segment.Text) == OutArgumentNames.end())
		{
			OutArgumentNames.push_back(Segment.Text);
		}
		// Done even when the argument's own name was already listed, because the forms can mention
		// further arguments.
		if (Segment.Modifier)
		{
			Segment.Modifier->GetFormatArgumentNames(OutArgumentNames);
		}
	}
}

// Only modifiers can add errors, so a pattern without them is valid for any culture. Errors are
// appended to those already in the array.
bool FTextFormat::Validate(const FCulture& Culture, TArray<FString>& OutValidationErrors) const
{
	bool bValid = true;
	for (const FCompiled::FSegment& Segment : Compiled->Segments)
	{
		if (Segment.Modifier)
		{
			bValid &= Segment.Modifier->Validate(Culture, OutValidationErrors);
		}
	}
	return bValid;
}

// Appends to Out without clearing it, so a nested form writes straight into the result of the
// outer pattern.
void FTextFormat::Format(const FFormatNamedArguments& Arguments, FString& Out) const
{
	for (const FCompiled::FSegment& Segment : Compiled->Segments)
	{
		if (!Segment.bArgument)
		{
			Out += Segment.Text;
			continue;
		}
		const auto Found = Arguments.find(Segment.Text);
		if (Found == Arguments.end())
		{
			Out += Segment.Source;
		}
		else if (Segment.Modifier)
		{
			// Passes on the whole argument map, since the chosen form may use other arguments than
			// the one that selected it.
			Segment.Modifier->Evaluate(Found->second, Arguments, Out);
		}
		else
		{
			Out += Found->second.ToFormattedString();
		}
	}
}

// ---------------------------------------------------------------------------------------------------------------------
// FTextFormatter

void FTextFormatter::RegisterTextArgumentModifier(const FName& Keyword, FTextArgumentModifierFactory Factory)
{
	std::lock_guard Lock(ModifierMutex);
	// Replaces a factory already registered under this keyword, the built-in ones included.
	Modifiers()[Keyword] = std::move(Factory);
}

void FTextFormatter::UnregisterTextArgumentModifier(const FName& Keyword)
{
	std::lock_guard Lock(ModifierMutex);
	// Formats compiled earlier keep their behaviour, because they hold the modifier object and not
	// the factory. Later compiles treat the keyword as unknown.
	Modifiers().erase(Keyword);
}

// Returns a copy, so the caller can run the factory after the lock is gone even if the keyword is
// unregistered meanwhile. An empty function means the keyword is unknown.
FTextArgumentModifierFactory FTextFormatter::FindTextArgumentModifier(const FName& Keyword)
{
	std::lock_guard Lock(ModifierMutex);
	const auto Found = Modifiers().find(Keyword);
	return Found == Modifiers().end() ? FTextArgumentModifierFactory() : Found->second;
}

// There is always at least one value on success: empty text gives one empty value, and "a," gives
// "a" and an empty one. After a failure OutValues still holds the values read before it.
bool FTextFormatter::ParseValueArguments(const FString& ArgumentsText, TArray<FString>& OutValues)
{
	OutValues.clear();
	const std::string_view Text = ArgumentsText.View();
	size_t Pos = 0;
	while (true)
	{
		std::string Value;
		if (!ReadArgumentValue(Text, Pos, Value))
		{
			return false;
		}
		OutValues.push_back(FString(std::move(Value)));
		if (Pos >= Text.size())
		{
			return true;
		}
		++Pos;
	}
}

// Unlike the plain value list, empty text succeeds with no pairs and a trailing comma adds
// nothing. In "one=item,other=items" the first value stops at the comma at 8, and the next key
// starts at 9. Pairs read before a failure stay in OutPairs.
bool FTextFormatter::ParseKeyValueArguments(const FString& ArgumentsText, TArray<TPair<FString, FString>>& OutPairs)
{
	OutPairs.clear();
	const std::string_view Text = ArgumentsText.View();
	size_t Pos = 0;
	while (Pos < Text.size())
	{
		const size_t Eq = Text.find('=', Pos);
		const size_t Comma = Text.find(',', Pos);
		// The next "=" must come before the next ",", so "a,b=c" fails because "a" has no value.
		// Commas inside a quoted value do not disturb this, as the search starts again only after
		// that value has been read.
		if (Eq == std::string_view::npos || (Comma != std::string_view::npos && Comma < Eq))
		{
			return false;
		}
		const FString Key = FString(Text.substr(Pos, Eq - Pos)).TrimStartAndEnd();
		if (Key.IsEmpty())
		{
			return false;
		}
		Pos = Eq + 1;
		std::string Value;
		if (!ReadArgumentValue(Text, Pos, Value))
		{
			return false;
		}
		OutPairs.push_back({Key, FString(std::move(Value))});
		if (Pos < Text.size())
		{
			++Pos;
		}
	}
	return true;
}

// ---------------------------------------------------------------------------------------------------------------------
// FTextPluralFormModifier

std::shared_ptr<FTextPluralFormModifier> FTextPluralFormModifier::Create(ETextPluralType PluralType,
                                                                         const FString& ArgumentsText)
{
	std::shared_ptr<FTextPluralFormModifier> Modifier(new FTextPluralFormModifier());
	// A failed Init drops the half-built object, and the null result tells Compile to keep a plain
	// placeholder.
	return Modifier->Init(PluralType, ArgumentsText) ? Modifier : nullptr;
}

bool FTextPluralFormModifier::Init(ETextPluralType InPluralType, const FString& ArgumentsText)
{
	PluralType = InPluralType;
	TArray<TPair<FString, FString>> Pairs;
	if (!FTextFormatter::ParseKeyValueArguments(ArgumentsText, Pairs))
	{
		return false;
	}
	for (const auto& [Key, Value] : Pairs)
	{
		const FTextFormat Compiled = FTextFormat::FromString(Value);
		// Length and argument use are taken from every pair, even one whose key matches no plural
		// form below.
		LongestFormLength = std::max(LongestFormLength, Value.Len());
		TArray<FString> Names;
		Compiled.GetFormatArgumentNames(Names);
		bUsesFormatArgs |= !Names.empty();
		for (int Form = 0; Form < static_cast<int>(ETextPluralForm::Count); ++Form)
		{
			// Case matters in the key. A key that names no form is dropped without an error, and a
			// repeated key overwrites the earlier form.
			if (Key.Equals(::ToString(static_cast<ETextPluralForm>(Form)), ESearchCase::CaseSensitive))
			{
				Forms[Form] = Compiled;
				bHasForm[Form] = true;
			}
		}
	}
	return true;
}

ETextPluralForm FTextPluralFormModifier::ChoosePluralForm(const FFormatArgumentValue& Value) const
{
	// Read at each evaluation and not at compile time, so an existing format follows a change of
	// the current culture.
	const std::shared_ptr<const FCulture> Culture = FInternationalization::GetCurrentCulture();
	switch (Value.GetType())
	{
		case EFormatArgumentType::Int:
			return Culture->GetPluralForm(Value.GetIntValue(), PluralType);
		case EFormatArgumentType::UInt:
			// The rule takes a double, which holds whole numbers exactly up to 2^53. A culture
			// without a rule uses "other".
			return Culture->PluralRule ? Culture->PluralRule(double(Value.GetUIntValue()), true, PluralType)
			                           : ETextPluralForm::Other;
		case EFormatArgumentType::Float:
			return Culture->GetPluralForm(double(Value.GetFloatValue()), PluralType);
		case EFormatArgumentType::Double:
			return Culture->GetPluralForm(Value.GetDoubleValue(), PluralType);
		case EFormatArgumentType::Text:
			// A text made from a number still carries that number, so the form is chosen by value
			// and not from the formatted string. Text without one uses "other".
			if (const FTextNumberSource* Source = Value.GetTextValue().GetNumberSource())
			{
				// A percentage is judged by the number the reader sees: a source of 0.5 is shown
				// as 50, so the rule gets 50.
				const double Scale = Source->bPercent ? 100.0 : 1.0;
				if (const int64* Int = std::get_if<int64>(&Source->Value))
				{
					return Culture->PluralRule ? Culture->PluralRule(double(*Int) * Scale, true, PluralType)
					                           : ETextPluralForm::Other;
				}
				if (const uint64* UInt = std::get_if<uint64>(&Source->Value))
				{
					return Culture->PluralRule ? Culture->PluralRule(double(*UInt) * Scale, true, PluralType)
					                           : ETextPluralForm::Other;
				}
				// Both integer types have returned by now; std::get would throw if the variant
				// held anything but a double.
				return Culture->GetPluralForm(std::get<double>(Source->Value) * Scale, PluralType);
			}
			return ETextPluralForm::Other;
		default:
			return ETextPluralForm::Other;
	}
}

void FTextPluralFormModifier::Evaluate(const FFormatArgumentValue& Value, const FFormatNamedArguments& Arguments,
                                       FString& OutResult) const
{
	int Form = static_cast<int>(ChoosePluralForm(Value));
	// A form the pattern does not give falls back to "other".
	if (!bHasForm[Form])
	{
		Form = static_cast<int>(ETextPluralForm::Other);
	}
	Forms[Form].Format(Arguments, OutResult);
}

bool FTextPluralFormModifier::Validate(const FCulture& Culture, TArray<FString>& OutValidationErrors) const
{
	const char* TypeName = PluralType == ETextPluralType::Cardinal ? "Cardinal" : "Ordinal";
	const TArray<ETextPluralForm> Valid = Culture.GetValidPluralForms(PluralType);
	bool bValid = true;
	const int Other = static_cast<int>(ETextPluralForm::Other);
	// With one possible form there is nothing to choose, so the modifier is always reported here,
	// and a missing "other" adds a second error.
	if (Valid.size() == 1)
	{
		OutValidationErrors.push_back(FString::Printf(
		    "%s plural form argument modifier is redundant as this culture only has a single plural form", TypeName));
		if (!bHasForm[Other])
		{
			OutValidationErrors.push_back(FString::Printf(
			    "%s plural form argument modifier is missing a required plural form for '%s'", TypeName, "other"));
		}
		bValid = false;
	}
	else
	{
		for (int Form = 0; Form < static_cast<int>(ETextPluralForm::Count); ++Form)
		{
			// Compares both ways. If the culture uses "one" and "other" and the pattern gives
			// "one" and "few", "other" is reported missing and "few" unused.
			const bool bIsValid =
			    std::find(Valid.begin(), Valid.end(), static_cast<ETextPluralForm>(Form)) != Valid.end();
			const char* FormName = ::ToString(static_cast<ETextPluralForm>(Form));
			if (bIsValid && !bHasForm[Form])
			{
				OutValidationErrors.push_back(FString::Printf(
				    "%s plural form argument modifier is missing a required plural form for '%s'", TypeName, FormName));
				bValid = false;
			}
			else if (!bIsValid && bHasForm[Form])
			{
				OutValidationErrors.push_back(FString::Printf(
				    "%s plural form argument modifier has an unused plural form for '%s'", TypeName, FormName));
				bValid = false;
			}
		}
	}
	// Checks modifiers nested inside the forms; a form that was not given is an empty pattern and
	// adds no errors.
	for (const FTextFormat& Form : Forms)
	{
		bValid &= Form.Validate(Culture, OutValidationErrors);
	}
	return bValid;
}

void FTextPluralFormModifier::GetFormatArgumentNames(TArray<FString>& OutArgumentNames) const
{
	for (const FTextFormat& Form : Forms)
	{
		Form.GetFormatArgumentNames(OutArgumentNames);
	}
}

void FTextPluralFormModifier::EstimateLength(int32& OutLength, bool& bOutUsesFormatArgs) const
{
	// The longest form's length as written, gathered once in Init, so the values put into its
	// placeholders are not counted.
	OutLength = LongestFormLength;
	bOutUsesFormatArgs = bUsesFormatArgs;
}
