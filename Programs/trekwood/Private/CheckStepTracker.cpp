// `trekwood check`: the step-tracker database of the content folder, loaded as the step tracker loads it; a distance
// that loads as infinity is a fault.

#include "Check.h"

#include "Misc/FileHelper.h"
#include "StepTracker/WGStepTracker.h"

#include <rapidjson/document.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Trekwood
{
	namespace
	{
		// The number as the file writes it, "1e39": the Index-th row of Table (its members in file order, the key
		// order aside), its Column; empty when the text does not have it there.
		std::string WrittenNumber(const rapidjson::Document& Numbers, const char* Table, size_t Index, const char* Column)
		{
			if (!Numbers.IsObject() || !Numbers.HasMember(Table) || !Numbers[Table].IsObject())
			{
				return {};
			}
			size_t Row = 0;
			for (const auto& Member : Numbers[Table].GetObject())
			{
				if (std::string_view(Member.name.GetString()) == "##\\KeyOrder\\##")
				{
					continue;
				}
				if (Row++ != Index)
				{
					continue;
				}
				if (Member.value.IsObject() && Member.value.HasMember(Column) && Member.value[Column].IsString())
				{
					return Member.value[Column].GetString();
				}
				return {};
			}
			return {};
		}

		// A distance beyond a float's range loads as infinity (the loader keeps it so); a tool reports it, with the
		// number as written.
		template <typename FieldType, typename NameOf>
		void NoteNonFinite(const FieldType&, const char*, size_t, const char*, const NameOf&, const rapidjson::Document&,
		                   std::vector<std::string>&)
		{
		}
		template <typename NameOf>
		void NoteNonFinite(const FMiles& Miles, const char* Table, size_t Index, const char* Column, const NameOf& Name,
		                   const rapidjson::Document& Numbers, std::vector<std::string>& Out)
		{
			if (!std::isfinite(Miles.Value))
			{
				const std::string Written = WrittenNumber(Numbers, Table, Index, Column);
				Out.push_back(std::string("table \"") + Table + "\", " + Name() + ", column \"" + Column + "\": " +
				              (Written.empty() ? "the number" : Written) + " is beyond the range of a float and loads as " +
				              (Miles.Value < 0.0f ? "minus infinity" : "infinity"));
			}
		}

		// A row by its Name where it has one, else by its place in the file.
		template <typename RowType>
		std::string RowName(const RowType& Row, size_t Index)
		{
			if constexpr (requires { Row.Name.ToStdString(); })
			{
				return "row \"" + Row.Name.ToStdString() + "\"";
			}
			else
			{
				return "row " + std::to_string(Index);
			}
		}

		// Every number of every table that loaded as no number, in file order, from the one list of columns.
		std::vector<std::string> NonFiniteNumbers(const DBStepTracker& Db, const rapidjson::Document& Numbers)
		{
			std::vector<std::string> Out;
#define TREKWOOD_ST_NOTE_COLUMN(Type, Column) NoteNonFinite(Row.Column, Table, Index, #Column, Name, Numbers, Out);
#define TREKWOOD_ST_NOTE_TABLE(TableMember, RowType, Id, Suffix)                                                      \
	for (size_t Index = 0; Index < Db.TableMember.size(); ++Index)                                                    \
	{                                                                                                                  \
		const RowType& Row = Db.TableMember[Index];                                                                    \
		const char* Table = #TableMember;                                                                              \
		const auto Name = [&Row, Index] { return RowName(Row, Index); };                                               \
		TREKWOOD_ST_COLUMNS_##TableMember(TREKWOOD_ST_NOTE_COLUMN)                                                     \
	}
			TREKWOOD_ST_TABLES(TREKWOOD_ST_NOTE_TABLE)
#undef TREKWOOD_ST_NOTE_TABLE
#undef TREKWOOD_ST_NOTE_COLUMN
			return Out;
		}
	} // namespace

	std::string StepTrackerDBFilePath(const std::string& ContentDir)
	{
		return ContentDir + StepTrackerDBRelativePath;
	}

	bool LoadStepTrackerFile(const std::string& Path, DBStepTracker& Db, std::string& Error)
	{
		FString Text;
		std::string ReadError;
		if (!ReadInputText(Path, Text, ReadError))
		{
			Error = "step-tracker database " + Path + " could not be read: " + ReadError;
			return false;
		}
		TArray<FString> Messages;
		if (LoadStepTrackerDatabase(Db, *Text, &Messages))
		{
			return true;
		}
		Error = "step-tracker database " + Path + ": " +
		        (Messages.empty() ? std::string("not valid JSON") : Messages.front().ToStdString());
		return false;
	}

	bool CheckStepTracker(FCheckContext& Context, std::string& Error)
	{
		const std::string Path = StepTrackerDBFilePath(Context.ContentDir);
		std::error_code Missing;
		if (!std::filesystem::is_regular_file(Path, Missing))
		{
			std::printf("Step-tracker database: none (the content folder has no %s)\n", StepTrackerDBRelativePath);
			return true;
		}
		DBStepTracker Db;
		if (!LoadStepTrackerFile(Path, Db, Error))
		{
			return false;
		}
		// The file once more, its numbers kept as the text writes them, to name the ones that load as no number.
		rapidjson::Document Numbers;
		FString Text;
		std::string Why;
		if (ReadInputText(Path, Text, Why))
		{
			const std::string Bytes = Text.ToStdString();
			Numbers.Parse<rapidjson::kParseNumbersAsStringsFlag>(Bytes.c_str());
		}
		for (const std::string& Number : NonFiniteNumbers(Db, Numbers))
		{
			Error += (Error.empty() ? "step-tracker database " : "\nstep-tracker database ") + Path + ": " + Number;
		}
		if (!Error.empty())
		{
			return false;
		}
		FSTDerivedTrailInfo Trail;
		TArray<FSTDerivedLandmarkInfo> Distances;
		ComputeStepTrackerTrail(Db, 0, Trail, Distances);
		const FSTLandmarkID Last = Trail.landmarkOrder.empty() ? FSTLandmarkID{} : Trail.landmarkOrder.back();
		const float Miles = Last.Index >= 0 && static_cast<size_t>(Last.Index) < Distances.size()
		                        ? Distances[static_cast<size_t>(Last.Index)].Distance
		                        : 0.0f;
		std::printf("Step-tracker database: %zu dilemmas, %zu conditions, %zu legs, %zu results, %zu landmarks, "
		            "%zu trails; the trail has %zu landmarks over %.2f miles\n",
		            Db.Dilemas.size(), Db.DilemaConditions.size(), Db.Legs.size(), Db.DilemaResults.size(),
		            Db.Landmarks.size(), Db.Trails.size(), Trail.landmarkOrder.size(), static_cast<double>(Miles));
		return true;
	}
} // namespace Trekwood
