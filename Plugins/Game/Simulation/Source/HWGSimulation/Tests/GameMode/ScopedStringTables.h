/*
 * Constructing the object replaces the tables under the given ids with the test's own, and
 * destroying it puts back what each id held before, or removes the id if it held nothing.
 */
#pragma once

// String tables registered for one test: the registry is process-wide, so what was there before comes back.

#include "Internationalization/StringTable.h"

#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

struct FScopedStringTables
{
	using FEntries = std::vector<std::pair<const char*, const char*>>;
	std::vector<std::pair<FName, std::shared_ptr<const FStringTable>>> Before;

	explicit FScopedStringTables(std::initializer_list<std::pair<const char*, FEntries>> Tables)
	{
		for (const auto& [Id, Entries] : Tables)
		{
			// Looked up before the new table takes the id. A null result is kept as well: it tells
			// the destructor to unregister the id.
			Before.emplace_back(FName(Id), FStringTableRegistry::Get().FindStringTable(FName(Id)));
			auto Table = std::make_shared<FStringTable>();
			for (const auto& [Key, Text] : Entries)
			{
				Table->SetSourceString(FString(Key), FString(Text));
			}
			FStringTableRegistry::Get().RegisterStringTable(FName(Id), Table);
		}
	}
	~FScopedStringTables()
	{
		for (const auto& [Id, Table] : Before)
		{
			if (Table)
			{
				// The lookup hands out const tables but registration takes a mutable one, hence
				// the cast.
				FStringTableRegistry::Get().RegisterStringTable(Id, std::const_pointer_cast<FStringTable>(Table));
			}
			else
			{
				FStringTableRegistry::Get().UnregisterStringTable(Id);
			}
		}
	}
	FScopedStringTables(const FScopedStringTables&) = delete;
	FScopedStringTables& operator=(const FScopedStringTables&) = delete;
};
