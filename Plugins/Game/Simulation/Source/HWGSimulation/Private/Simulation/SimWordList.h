#pragma once

// The word lists of the simulation's own tables, such as "Item:row Count:count - Flags:flags": each item names a
// word and its kind, and "-" marks an unused word. The lists are ours, so a malformed item is a programming error.

#include <stdexcept>
#include <string>
#include <string_view>

namespace SimWordList
{
	// Calls Visit(Name, Kind, Rest) for each item in order (Name and Kind empty for "-"; Rest is what follows the
	// item). Table and Owner name the list in errors.
	template <typename FVisit>
	void ForEachItem(std::string_view Words, std::string_view Table, std::string_view Owner, FVisit&& Visit)
	{
		while (!Words.empty())
		{
			const size_t End = Words.find(' ');
			const std::string_view Item = Words.substr(0, End);
			Words = End == std::string_view::npos ? std::string_view() : Words.substr(End + 1);
			if (Item.empty())
			{
				continue;
			}
			if (Item == "-")
			{
				Visit(std::string_view(), std::string_view(), Words);
				continue;
			}
			const size_t Colon = Item.find(':');
			if (Colon == std::string_view::npos)
			{
				throw std::logic_error(std::string(Table) + ": word without a kind in " + std::string(Owner));
			}
			Visit(Item.substr(0, Colon), Item.substr(Colon + 1), Words);
		}
	}
}
