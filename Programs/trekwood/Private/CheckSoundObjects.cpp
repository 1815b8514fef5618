// Creates every sound-object description of the loaded banks as the factory would, and opens every media file
// against its description.

#include "Check.h"

#include "BankKeys.h"
#include "Globals.h"
#include "MediaProbe.h"
#include "Names.h"
#include "ObjectDatabase.h"
#include "media/MediaCache.h"
#include "media/SampleSource.h"
#include "objects/SoundObjectFactory.h"

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace Trekwood
{
	namespace
	{
		// "a -> b -> a": the start, its bases as far as they resolve, and the id named again.
		std::string CyclePath(uint32_t Start, const aumbra::BaseChain& Chain)
		{
			// With Start a, Bases holding only b and CycleTo a, the text starts as a, the loop
			// makes it a -> b, and the return adds the a that closes the ring.
			std::string Path = SoundNameOf(Start);
			for (const aumbra::ObjectDescriptionPtr& Base : Chain.Bases)
			{
				Path += " -> " + SoundNameOf(Base->GetIdValue());
			}
			return Path + " -> " + SoundNameOf(Chain.CycleTo);
		}

		// The file media's stream format against what the file's own headers say.
		void CheckMediaFile(uint32_t Id, const aumbra::ObjectDescription& Media, std::vector<std::string>& Faults)
		{
			// Read fills both Settings and Format, so the condition below must keep its order:
			// Settings is only dereferenced once Read has returned 0. A failure at any stage gives
			// the same fault line, as the file can't be looked up or compared without all of these
			// values.
			const aumbra::PropertyValue* Settings = nullptr;
			aumbra::MediaFormat Format;
			const aumbra::PropertyValue* Path = nullptr;
			uint32_t PathId = 0;
			if (aumbra::MediaFormat::Read(Media, Settings, Format) != 0 || Format.Check(true) != 0 ||
			    !(Path = Settings->FindChild(aumbra::Key::Path)) || !Path->GetUInt(PathId))
			{
				Faults.push_back("media " + SoundNameOf(Id) + ": its description lacks a path, channels, rate or length");
				return;
			}
			// The description holds the path as a name id. When the name table has no text for it,
			// File is null: the probe then gets an empty path and the fault line shows a question
			// mark.
			const char* File = aumbra::GNameTable.Get()->GetName(PathId);
			aumbra::MediaFacts Facts;
			if (const aumbra::Result Probed = aumbra::ProbeMedia(File ? File : "", Facts); Probed != 0)
			{
				Faults.push_back("media " + SoundNameOf(Id) + ": " + (File ? File : "?") + " cannot be read (" +
				                 SoundResultText(Probed) + ")");
				return;
			}
			// The comparison is exact: a file of 47999 frames described as 48000 is a fault.
			if (Facts.Channels != Format.Channels || Facts.SampleRate != Format.Rate || Facts.Frames != Format.Length)
			{
				// Six numbers of at most 10 digits and 52 characters of fixed text make 112, so
				// the line fits without being cut.
				char Text[200];
				std::snprintf(Text, sizeof(Text), "%u channels at %u Hz, %u frames; the description says %u, %u, %u",
				              Facts.Channels, Facts.SampleRate, Facts.Frames, Format.Channels, Format.Rate, Format.Length);
				Faults.push_back("media " + SoundNameOf(Id) + ": " + File + " has " + Text);
			}
		}
	} // namespace

	// Returns the number of file media only; silences are checked but not counted. Faults are
	// appended to the caller's list, and a missing database adds none, so the caller has to report
	// that itself.
	size_t CheckSoundMediaFiles(std::vector<std::string>& Faults)
	{
		const aumbra::ObjectDatabase* Database = aumbra::GObjectDatabase.Get();
		size_t Files = 0;
		if (!Database)
		{
			return 0;
		}
		for (const auto& [Id, Media] : Database->CopyDescriptions(aumbra::DescriptionStoreId::Media))
		{
			// A missing or unreadable type doesn't pass unnoticed: it falls through to the second
			// branch, where the description must yield a length. That branch uses only the result
			// code and drops the frame count.
			const aumbra::PropertyValue* Type = Media->FindKey(aumbra::Key::Type);
			uint32_t TypeId = 0;
			if (Type && Type->GetUInt(TypeId) && TypeId == aumbra::Key::TypeFile)
			{
				++Files;
				CheckMediaFile(Id, *Media, Faults);
			}
			else if (int64_t Frames = 0; aumbra::GetMediaLength(*Media, 44100, Frames) != 0)
			{
				Faults.push_back("media " + SoundNameOf(Id) + ": neither a file nor a silence with a duration");
			}
		}
		return Files;
	}

	bool CheckSoundObjects(std::string& Error)
	{
		const aumbra::ObjectDatabase* Database = aumbra::GObjectDatabase.Get();
		if (!Database)
		{
			Error = "sound objects: no sound banks loaded";
			return false;
		}
		std::vector<std::string> Faults;
		std::map<std::string, size_t> ByClass;
		size_t NotBuilt = 0;
		size_t Total = 0;
		for (const auto& [Id, Description] : Database->CopyDescriptions(aumbra::DescriptionStoreId::SoundObjects))
		{
			++Total;
			const aumbra::SoundObjectClassChoice Choice = aumbra::ChooseSoundObjectClass(*Description);
			// A cycle alone doesn't end the work on this description. If WhyNot is set as well, it
			// gives two fault lines.
			if (Choice.bCycle)
			{
				Faults.push_back("the base descriptions of " + SoundNameOf(Id) + " form a cycle: " +
				                 CyclePath(Id, aumbra::FollowBaseChain(*Description)));
			}
			if (!Choice.WhyNot.empty())
			{
				Faults.push_back("sound object " + SoundNameOf(Id) + ": " + Choice.WhyNot);
				continue;
			}
			// Counted before creation is tried, so the class summary includes objects that then
			// fail. Refused ones count in Total only: 10 descriptions with 2 refused leave 8
			// spread over the classes.
			++ByClass[Choice.ClassName];
			if (!aumbra::IsSoundObjectClassRegistered(Choice.ClassName))
			{
				// A class without registration is a note in the summary and not a fault, so the
				// check can still pass.
				++NotBuilt;
			}
			else if (!aumbra::CreateSoundObject(Id, {}))
			{
				Faults.push_back("sound object " + SoundNameOf(Id) + " (" + Choice.ClassName + ") cannot be created");
			}
		}
		// Runs before the fault count is noted below, so that container faults aren't attributed
		// to the media files.
		CheckSoundContainers(Faults);
		std::string Classes;
		for (const auto& [Name, Count] : ByClass)
		{
			Classes += (Classes.empty() ? "" : ", ") + std::to_string(Count) + " " + Name;
		}
		std::printf("Sound objects: %zu (%s)%s\n", Total, Classes.empty() ? "none" : Classes.c_str(),
		            NotBuilt ? (", " + std::to_string(NotBuilt) + " of classes not built yet").c_str() : "");
		// The list is shared, so media faults are the growth from here: 5 before and 7 after
		// prints 2.
		const size_t ObjectFaults = Faults.size();
		const size_t Files = CheckSoundMediaFiles(Faults);
		std::printf("Sound media files: %zu opened, %zu faults\n", Files, Faults.size() - ObjectFaults);
		if (!Faults.empty())
		{
			// One line each, as the check prints its faults.
			for (const std::string& Fault : Faults)
			{
				// Only the first line, met while Error is still empty, goes without a leading line
				// break.
				Error += (Error.empty() ? "sound objects: " : "\nsound objects: ") + Fault;
			}
			return false;
		}
		return true;
	}
} // namespace Trekwood
