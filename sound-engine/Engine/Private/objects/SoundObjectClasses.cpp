#include "objects/MediaSound.h"
#include "objects/SoundObjectFactory.h"
#include "objects/SwitchProxyContainer.h"

namespace aumbra
{
	namespace
	{
		template <typename T>
		SoundObjectMaker MakerOf()
		{
			return [] { return std::static_pointer_cast<SoundObject>(MakeEngineObject<T>()); };
		}
	} // namespace

	std::map<std::string, SoundObjectMaker> BuiltInSoundObjectClasses()
	{
		return {{"MediaSoundPlain", MakerOf<MediaSoundPlain>()},
		        {"TempoMediaSound", MakerOf<TempoMediaSound>()},
		        {"LoopedMediaSound", MakerOf<LoopedMediaSound>()},
		        {"SwitchProxyContainer", MakerOf<SwitchProxyContainer>()}};
	}
} // namespace aumbra
