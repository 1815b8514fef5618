// Info.plist reading speed: our reader on XML and binary dictionaries of Info.plist size and larger, next to libplist's
// own parse of the same bytes, and one bundle-facts read, which loads the file afresh each call.

#include "Misc/Paths.h"
#include "Misc/PropertyList.h"
#include "VellmarkBundleUtils.h"

#include <benchmark/benchmark.h>
#include <plist/plist.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace
{
	// A dictionary of Count text, number and Boolean entries, as XML or binary bytes made by libplist.
	std::string MakePlist(int Count, bool bBinary)
	{
		plist_t Root = plist_new_dict();
		plist_dict_set_item(Root, "CFBundleIdentifier", plist_new_string("com.vellmark.bench"));
		for (int Index = 0; Index < Count; ++Index)
		{
			const std::string Key = "Key" + std::to_string(Index);
			switch (Index % 3)
			{
				case 0:
					plist_dict_set_item(Root, Key.c_str(), plist_new_string("some text value"));
					break;
				case 1:
					plist_dict_set_item(Root, Key.c_str(), plist_new_uint(Index));
					break;
				default:
					plist_dict_set_item(Root, Key.c_str(), plist_new_bool(Index % 2));
					break;
			}
		}
		char* Bytes = nullptr;
		uint32_t Length = 0;
		if (bBinary)
		{
			plist_to_bin(Root, &Bytes, &Length);
		}
		else
		{
			plist_to_xml(Root, &Bytes, &Length);
		}
		std::string Out(Bytes, Length);
		std::free(Bytes);
		plist_free(Root);
		return Out;
	}

	void BM_LibplistParse(benchmark::State& State)
	{
		const std::string Bytes = MakePlist(static_cast<int>(State.range(0)), State.range(1) != 0);
		for (auto _ : State)
		{
			plist_t Root = nullptr;
			plist_from_memory(Bytes.data(), static_cast<uint32_t>(Bytes.size()), &Root);
			benchmark::DoNotOptimize(Root);
			plist_free(Root);
		}
		State.SetBytesProcessed(int64_t(State.iterations()) * int64_t(Bytes.size()));
	}
	BENCHMARK(BM_LibplistParse)->ArgsProduct({{12, 1000}, {0, 1}})->ArgNames({"entries", "binary"});

	void BM_PropertyListParse(benchmark::State& State)
	{
		const std::string Bytes = MakePlist(static_cast<int>(State.range(0)), State.range(1) != 0);
		for (auto _ : State)
		{
			FPlistValue Root;
			if (!FPropertyList::Parse(Bytes, Root))
			{
				State.SkipWithError("did not parse");
				break;
			}
			benchmark::DoNotOptimize(Root.Entries.data());
		}
		State.SetBytesProcessed(int64_t(State.iterations()) * int64_t(Bytes.size()));
	}
	BENCHMARK(BM_PropertyListParse)->ArgsProduct({{12, 1000}, {0, 1}})->ArgNames({"entries", "binary"});

	// One typed read through the bundle facts: the file read, parsed and searched.
	void BM_GetPropertyAsBool(benchmark::State& State)
	{
		const std::filesystem::path Dir = std::filesystem::temp_directory_path() / "trekwood-plist-bench";
		std::filesystem::create_directories(Dir);
		{
			std::ofstream(Dir / "Info.plist", std::ios::binary) << MakePlist(12, false);
		}
		FMainBundle::SetBundleDir(Dir.string());
		for (auto _ : State)
		{
			benchmark::DoNotOptimize(FVellmarkBundleUtils::GetPropertyAsBool("Key2", false));
		}
		FMainBundle::SetBundleDir(FString());
		std::filesystem::remove_all(Dir);
	}
	BENCHMARK(BM_GetPropertyAsBool);
} // namespace

BENCHMARK_MAIN();
