#pragma once

// The events recorded since the last payload, in recording order, kept as the "events" array of that payload will
// hold them: the texts one after another with a comma between, and where each ends. A payload is then built by one
// copy of one run of memory, not by gathering texts from all over the heap; clearing keeps the memory for the next.

#include "Core/String.h"

#include <string>
#include <string_view>
#include <vector>

class FCachedEventTexts
{
public:
	void push_back(std::string_view Text)
	{
		if (!Ends.empty())
		{
			Texts += ',';
		}
		Texts.append(Text);
		Ends.push_back(Texts.size());
		TextBytes += Text.size();
	}
	void clear()
	{
		Texts.clear();
		Ends.clear();
		TextBytes = 0;
	}
	void swap(FCachedEventTexts& Other) noexcept
	{
		Texts.swap(Other.Texts);
		Ends.swap(Other.Ends);
		std::swap(TextBytes, Other.TextBytes);
	}

	size_t size() const { return Ends.size(); }
	bool empty() const { return Ends.empty(); }
	std::string_view operator[](size_t Index) const
	{
		const size_t Start = Index == 0 ? 0 : Ends[Index - 1] + 1;
		return std::string_view(Texts).substr(Start, Ends[Index] - Start);
	}
	std::string_view back() const { return (*this)[Ends.size() - 1]; }
	// Every text with a comma between.
	std::string_view Joined() const { return Texts; }
	// The bytes of the texts alone, without the commas.
	size_t NumTextBytes() const { return TextBytes; }
	TArray<FString> ToArray() const
	{
		TArray<FString> Events;
		Events.reserve(size());
		for (size_t Index = 0; Index < size(); ++Index)
		{
			Events.emplace_back((*this)[Index]);
		}
		return Events;
	}

private:
	std::string Texts;
	std::vector<size_t> Ends;
	size_t TextBytes = 0;
};
