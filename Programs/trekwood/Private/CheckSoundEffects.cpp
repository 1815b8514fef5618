// Builds every effect description of the loaded banks at stereo and at 5.1, as a bus does, and lists the effects
// that cannot be built and the settings a multi-effect refuses or clamps.

#include "Check.h"

#include "Globals.h"
#include "ObjectDatabase.h"
#include "dsp/MultiEffect.h"
#include "spatial/OutputFormat.h"

#include <cstdio>
#include <set>
#include <string>
#include <vector>

namespace Trekwood
{
	bool CheckSoundEffects(std::string& Error)
	{
		const aumbra::ObjectDatabase* Database = aumbra::GObjectDatabase.Get();
		if (!Database)
		{
			Error = "sound effects: no sound banks loaded";
			return false;
		}
		// Reflections draw their directions at set-up: a fixed seed keeps the check's runs alike.
		aumbra::SeedReflectionRandom(1);
		std::vector<std::string> Faults;
		size_t Count = 0;
		for (const auto& [Id, Description] : Database->CopyDescriptions(aumbra::DescriptionStoreId::Effects))
		{
			++Count;
			std::set<std::string> Refused;
			for (const int32_t Layout : {aumbra::LayoutStereo, aumbra::LayoutSurround51})
			{
				const char* LayoutName = Layout == aumbra::LayoutStereo ? "stereo" : "5.1";
				const aumbra::EffectPtr Made =
				    aumbra::CreateEffect(Description, {aumbra::GetMixingRate(), Layout, aumbra::GetFramesPerUpdate()});
				if (!Made)
				{
					Faults.push_back("effect " + SoundNameOf(Id) + " cannot be built in " + LayoutName);
					continue;
				}
				if (const auto* Multi = dynamic_cast<const aumbra::MultiEffect*>(Made.get()))
				{
					Refused.insert(Multi->GetRefusedSettings().begin(), Multi->GetRefusedSettings().end());
				}
			}
			for (const std::string& Line : Refused)
			{
				Faults.push_back("effect " + SoundNameOf(Id) + ": " + Line);
			}
		}
		std::printf("Sound effects: %zu built in stereo and 5.1, %zu faults\n", Count, Faults.size());
		if (!Faults.empty())
		{
			// One line each, as the check prints its faults.
			for (const std::string& Fault : Faults)
			{
				Error += (Error.empty() ? "sound effects: " : "\nsound effects: ") + Fault;
			}
			return false;
		}
		return true;
	}
} // namespace Trekwood
