#pragma once

// Argument modifiers of format patterns ("{Arg}|keyword(arguments)") and the registry of their keywords. A module
// can install a modifier for a keyword, replacing the built-in one.

#include "Internationalization/Culture.h"
#include "Internationalization/Text.h"

#include <functional>

class ITextFormatArgumentModifier
{
public:
	virtual ~ITextFormatArgumentModifier() = default;
	// Appends validation messages for Culture; true when there are none.
	virtual bool Validate(const FCulture& Culture, TArray<FString>& OutValidationErrors) const = 0;
	// Appends the text chosen for Value to OutResult.
	virtual void Evaluate(const FFormatArgumentValue& Value, const FFormatNamedArguments& Arguments,
	                      FString& OutResult) const = 0;
	virtual void GetFormatArgumentNames(TArray<FString>& OutArgumentNames) const = 0;
	virtual void EstimateLength(int32& OutLength, bool& bOutUsesFormatArgs) const = 0;
};

// Makes a modifier from the text between the parentheses; null when that text is malformed (the placeholder then
// stays in the result as written).
using FTextArgumentModifierFactory =
    std::function<std::shared_ptr<ITextFormatArgumentModifier>(const FString& ArgumentsText)>;

struct FTextFormatter
{
	static void RegisterTextArgumentModifier(const FName& Keyword, FTextArgumentModifierFactory Factory);
	static void UnregisterTextArgumentModifier(const FName& Keyword);
	static FTextArgumentModifierFactory FindTextArgumentModifier(const FName& Keyword);

	// "key=value,key=value"; values may be double-quoted (with \" and \\ escapes) to hold "," or ")". Blanks around
	// keys and values are dropped. False when a pair has no "=" or a key is empty.
	static bool ParseKeyValueArguments(const FString& ArgumentsText, TArray<TPair<FString, FString>>& OutPairs);
	// "value,value" with the same quoting.
	static bool ParseValueArguments(const FString& ArgumentsText, TArray<FString>& OutValues);
};

// The plural modifier shared by "plural" and "ordinal": six forms, each a pattern. Kept public so a module can build
// its own plural rules on it.
class FTextPluralFormModifier : public ITextFormatArgumentModifier
{
public:
	// Null when the arguments do not parse or a form does not compile.
	static std::shared_ptr<FTextPluralFormModifier> Create(ETextPluralType PluralType, const FString& ArgumentsText);

	bool Validate(const FCulture& Culture, TArray<FString>& OutValidationErrors) const override;
	void Evaluate(const FFormatArgumentValue& Value, const FFormatNamedArguments& Arguments,
	              FString& OutResult) const override;
	void GetFormatArgumentNames(TArray<FString>& OutArgumentNames) const override;
	void EstimateLength(int32& OutLength, bool& bOutUsesFormatArgs) const override;

	// The form the value takes under the current culture; subclasses may change the rule.
	virtual ETextPluralForm ChoosePluralForm(const FFormatArgumentValue& Value) const;
	ETextPluralType GetPluralType() const { return PluralType; }
	const FTextFormat& GetForm(ETextPluralForm Form) const { return Forms[static_cast<int>(Form)]; }
	// Whether the pattern gave this form (a form given as empty text counts).
	bool HasForm(ETextPluralForm Form) const { return bHasForm[static_cast<int>(Form)]; }

protected:
	FTextPluralFormModifier() = default;
	bool Init(ETextPluralType InPluralType, const FString& ArgumentsText);

private:
	ETextPluralType PluralType = ETextPluralType::Cardinal;
	int32 LongestFormLength = 0;
	bool bUsesFormatArgs = false;
	FTextFormat Forms[static_cast<int>(ETextPluralForm::Count)];
	bool bHasForm[static_cast<int>(ETextPluralForm::Count)] = {};
};
