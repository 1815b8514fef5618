#include "Core/Name.h"

#include <deque>
#include <mutex>
#include <shared_mutex>
#include <unordered_map>

namespace
{
	// Entry 0 is the empty name. Entries never move (deque), so references to their text stay valid.
	class FNameTable
	{
	public:
		FNameTable()
		{
			Entries.emplace_back();
			Lookup.emplace(std::string(), 0);
		}

		uint32 FindOrAdd(std::string_view Text, EFindName FindType)
		{
			if (Text.empty())
			{
				return 0;
			}
			const std::string Folded = StringCase::FoldAscii(Text);
			{
				std::shared_lock Lock(Mutex);
				if (const auto Found = Lookup.find(Folded); Found != Lookup.end())
				{
					return Found->second;
				}
			}
			if (FindType == FNAME_Find)
			{
				return 0;
			}
			std::unique_lock Lock(Mutex);
			const auto [It, bInserted] = Lookup.emplace(Folded, static_cast<uint32>(Entries.size()));
			if (bInserted)
			{
				Entries.emplace_back(Text);
			}
			return It->second;
		}

		const std::string& Text(uint32 Index)
		{
			std::shared_lock Lock(Mutex);
			return Entries[Index];
		}

		/** Both texts under one lock: ordered maps of names compare often. */
		int32 CompareTexts(uint32 A, uint32 B)
		{
			std::shared_lock Lock(Mutex);
			return FCString::Stricmp(Entries[A].c_str(), Entries[B].c_str());
		}

	private:
		std::shared_mutex Mutex;
		std::deque<std::string> Entries;
		std::unordered_map<std::string, uint32> Lookup;
	};

	FNameTable& GetNameTable()
	{
		static FNameTable Table;
		return Table;
	}
} // namespace

FName::FName(const char* Text, EFindName FindType)
    : FName(std::string_view(Text ? Text : ""), FindType)
{
}

FName::FName(std::string_view Text, EFindName FindType)
    : Index(GetNameTable().FindOrAdd(Text, FindType))
{
}

FName::FName(const FString& Text, EFindName FindType)
    : FName(Text.View(), FindType)
{
}

FString FName::ToString() const
{
	return FString(GetPlainNameString());
}

const std::string& FName::GetPlainNameString() const
{
	return GetNameTable().Text(Index);
}

int32 FName::Compare(const FName& Other) const
{
	if (Index == Other.Index)
	{
		return 0;
	}
	return GetNameTable().CompareTexts(Index, Other.Index);
}
