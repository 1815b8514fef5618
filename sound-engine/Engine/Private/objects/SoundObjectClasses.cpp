/*
 * Supplies the built-in table that maps class names to functions making those sound objects. The
 * factory copies it into its registry on first use and again on reset, and the names here have to
 * match the ones in its type table.
 */
#include "objects/LayerContainers.h"
#include "objects/MediaSound.h"
#include "objects/MusicSwitchContainer.h"
#include "objects/PlaylistContainer.h"
#include "objects/SegmentContainer.h"
#include "objects/SelectContainers.h"
#include "objects/SoundObjectFactory.h"
#include "objects/SwitchProxyContainer.h"
#include "objects/TimelineContainer.h"

namespace aumbra
{
	namespace
	{
		template <typename T>
		SoundObjectMaker MakerOf()
		{
			// The object is made as its own type and cast to a SoundObject pointer that shares
			// ownership, so one function signature serves all classes.
			return [] { return std::static_pointer_cast<SoundObject>(MakeEngineObject<T>()); };
		}
	} // namespace

	std::map<std::string, SoundObjectMaker> BuiltInSoundObjectClasses()
	{
		// Each call builds a fresh map, so changes a caller makes to its copy never reach a later
		// one.
		return {{"MediaSoundPlain", MakerOf<MediaSoundPlain>()},
		        {"TempoMediaSound", MakerOf<TempoMediaSound>()},
		        {"LoopedMediaSound", MakerOf<LoopedMediaSound>()},
		        {"SwitchProxyContainer", MakerOf<SwitchProxyContainer>()},
		        {"LayerContainer", MakerOf<LayerContainer>()},
		        {"BlendContainer", MakerOf<BlendContainer>()},
		        {"TimelineContainer", MakerOf<TimelineContainer>()},
		        {"SegmentContainer", MakerOf<SegmentContainer>()},
		        {"RandomContainer", MakerOf<RandomContainer>()},
		        {"SequenceContainer", MakerOf<SequenceContainer>()},
		        {"SwitchContainer", MakerOf<SwitchContainer>()},
		        {"PlaylistContainer", MakerOf<PlaylistContainer>()},
		        {"PlaylistContainerVariant", MakerOf<PlaylistContainerVariant>()},
		        {"MusicSwitchContainer", MakerOf<MusicSwitchContainer>()}};
	}
} // namespace aumbra
