/*
 * Turns a result code into the text of the constant that carries it. The lookup asks GetResultName
 * first, then walks a constant table that a macro builds from the result namespaces of the
 * engine's parts. The includes bring those namespaces in, so table and headers have to change
 * together: a constant renamed or removed in its header stops the build here, while one added
 * there without a row still compiles and is not found in the table. The table is fixed at compile
 * time and needs no setup before the first lookup.
 */
#include "api/EngineResultNames.h"

#include "api/AumbraEngine.h"
#include "control/Action.h"
#include "control/Modifier.h"
#include "control/Modulator.h"
#include "control/PlaylistSelector.h"
#include "control/ToneFilter.h"
#include "control/TrackedAction.h"
#include "dsp/Effect.h"
#include "dsp/Reverb.h"
#include "media/MediaCache.h"
#include "mixer/AttenuationPreset.h"
#include "mixer/Bus.h"
#include "mixer/Curve.h"
#include "mixer/PooledBuffer.h"
#include "objects/LayerContainers.h"
#include "objects/MediaSound.h"
#include "objects/MusicSwitchContainer.h"
#include "objects/PlaylistContainer.h"
#include "objects/SegmentContainer.h"
#include "objects/SelectContainers.h"
#include "objects/SoundObject.h"
#include "objects/SwitchProxyContainer.h"
#include "objects/TimelineContainer.h"
#include "platform/SecondaryAudioHint.h"
#include "platform/UnitOutput.h"
#include "scene/Emitter.h"
#include "scene/Parameters.h"
#include "scene/SoundScene.h"

namespace aumbra
{
	namespace
	{
		// One row of the lookup table, pairing a code with its text. It is a plain aggregate with
		// no constructor, which lets the array be constexpr and lets the macro fill a row with
		// braces. A row owns nothing: Name points at a string literal, which lives as long as the
		// program, so neither a copied row nor a pointer taken from it can dangle.
		struct EngineResultName
		{
			// The key of the search. It has to stay the first member, because the macro fills the
			// row by position, code first and text second. Nothing here checks that codes are
			// unique across the namespaces; if two rows held the same value, the earlier one would
			// answer for both, so the order of the table matters for equal codes.
			Result Code;
			const char* Name;
		};

// Takes the constant's identifier once and uses it twice, as a value and, through the # operator,
// as text, so the two cannot drift apart. AUMBRA_RESULT(MediaResult, ZeroRate) becomes a row
// holding MediaResult::ZeroRate and "ZeroRate". The namespace is not part of the text: the
// SoundObjectResult row for ZeroRate carries the same string. The second argument must be the bare
// identifier, since a qualified one would put its qualifier into the text. The #undef after the
// table keeps the macro from reaching later code.
#define AUMBRA_RESULT(Space, Name)                                                                                     \
	EngineResultName                                                                                                   \
	{                                                                                                                  \
		Space::Name, #Name                                                                                             \
	}
		// Every constant of the parts' result namespaces, part by part as their headers list them.
		constexpr EngineResultName Names[] = {
		    AUMBRA_RESULT(EngineResult, NotInitialised),
		    AUMBRA_RESULT(EngineResult, MayNotInitialise),
		    AUMBRA_RESULT(EngineResult, BadArgument),
		    AUMBRA_RESULT(EngineResult, BadSetting),
		    AUMBRA_RESULT(EngineResult, ShutDownAfterFatal),
		    AUMBRA_RESULT(EngineResult, NoFileSystem),
		    AUMBRA_RESULT(EngineResult, DriverCreation),
		    AUMBRA_RESULT(EngineResult, NoDriver),
		    AUMBRA_RESULT(EngineResult, DriverFatal),
		    AUMBRA_RESULT(EngineResult, ResumeFailed),
		    AUMBRA_RESULT(EngineResult, NoEmitterObject),
		    AUMBRA_RESULT(EngineResult, NoBank),
		    AUMBRA_RESULT(EngineResult, NoActionDescription),
		    AUMBRA_RESULT(EngineResult, ActionNotMade),
		    AUMBRA_RESULT(EngineResult, TransientNotMade),
		    AUMBRA_RESULT(EngineResult, NoSceneHasEmitter),
		    AUMBRA_RESULT(EngineResult, NullName),
		    AUMBRA_RESULT(EngineResult, NoReportedValue),
		    AUMBRA_RESULT(EngineResult, NoReportedEmitter),
		    AUMBRA_RESULT(EngineResult, ReportNotFloat),
		    AUMBRA_RESULT(ActionResult, NoDescription),
		    AUMBRA_RESULT(ActionResult, Blocked),
		    AUMBRA_RESULT(ActionResult, NothingLeft),
		    AUMBRA_RESULT(ActionResult, NoObject),
		    AUMBRA_RESULT(ActionResult, NoStopTarget),
		    AUMBRA_RESULT(ActionResult, UnknownKind),
		    AUMBRA_RESULT(ActionResult, NotYet),
		    AUMBRA_RESULT(ActionResult, ProbabilityFailed),
		    AUMBRA_RESULT(ActionResult, NothingToStop),
		    AUMBRA_RESULT(ActionResult, NoCurrentEmitter),
		    AUMBRA_RESULT(ActionResult, NoSuchEmitter),
		    AUMBRA_RESULT(ActionResult, NoSuchBus),
		    AUMBRA_RESULT(ActionResult, NoClockBus),
		    AUMBRA_RESULT(ModifierResult, ItemMakesNoModifier),
		    AUMBRA_RESULT(ModifierResult, NoSettings),
		    AUMBRA_RESULT(ModifierResult, BadRatioSettings),
		    AUMBRA_RESULT(ModifierResult, SwitchValueNotInTable),
		    AUMBRA_RESULT(ModulatorResult, NoSettings),
		    AUMBRA_RESULT(ModulatorResult, Finished),
		    AUMBRA_RESULT(SelectorResult, NotFound),
		    AUMBRA_RESULT(SelectorResult, NoOther),
		    AUMBRA_RESULT(SelectorResult, BadSetting),
		    AUMBRA_RESULT(SelectorResult, NotServed),
		    AUMBRA_RESULT(SelectorResult, NothingToDraw),
		    AUMBRA_RESULT(SelectorResult, ChildrenNotAnArray),
		    AUMBRA_RESULT(SelectorResult, NothingToServe),
		    AUMBRA_RESULT(SelectorResult, DrawFailed),
		    AUMBRA_RESULT(ToneFilterResult, TooFewFrames),
		    AUMBRA_RESULT(ToneFilterResult, TooFewFilters),
		    AUMBRA_RESULT(TrackedResult, NoRecord),
		    AUMBRA_RESULT(TrackedResult, NotInitialised),
		    AUMBRA_RESULT(TrackedResult, NoMemory),
		    AUMBRA_RESULT(TrackedResult, Taken),
		    AUMBRA_RESULT(TrackedResult, Unknown),
		    AUMBRA_RESULT(TrackedResult, NoObject),
		    AUMBRA_RESULT(TrackedResult, NoTrackedPlay),
		    AUMBRA_RESULT(EffectResult, NoDescription),
		    AUMBRA_RESULT(EffectResult, LayoutUnset),
		    AUMBRA_RESULT(ReverbResult, NoPreDelay),
		    AUMBRA_RESULT(ReverbResult, NoReverbPart),
		    AUMBRA_RESULT(ReverbResult, NoDelayLine),
		    AUMBRA_RESULT(ReverbResult, NoFreePrime),
		    AUMBRA_RESULT(ReverbResult, BadLengths),
		    AUMBRA_RESULT(MediaResult, AlreadyInitialised),
		    AUMBRA_RESULT(MediaResult, NoMemory),
		    AUMBRA_RESULT(MediaResult, Incomplete),
		    AUMBRA_RESULT(MediaResult, WrongState),
		    AUMBRA_RESULT(MediaResult, NoMemoryStream),
		    AUMBRA_RESULT(MediaResult, SeekRefused),
		    AUMBRA_RESULT(MediaResult, NoDecoder),
		    AUMBRA_RESULT(MediaResult, NoCue),
		    AUMBRA_RESULT(MediaResult, AlreadyDecoding),
		    AUMBRA_RESULT(MediaResult, UnknownMedia),
		    AUMBRA_RESULT(MediaResult, NotAMediaBank),
		    AUMBRA_RESULT(MediaResult, StreamSeekFailed),
		    AUMBRA_RESULT(MediaResult, InUse),
		    AUMBRA_RESULT(MediaResult, NoBlock),
		    AUMBRA_RESULT(MediaResult, FileNotOpen),
		    AUMBRA_RESULT(MediaResult, FormatMismatch),
		    AUMBRA_RESULT(MediaResult, MissingValue),
		    AUMBRA_RESULT(MediaResult, ZeroChannels),
		    AUMBRA_RESULT(MediaResult, ZeroRate),
		    AUMBRA_RESULT(MediaResult, ZeroLength),
		    AUMBRA_RESULT(MediaResult, DecoderNotStarted),
		    AUMBRA_RESULT(MediaResult, DecoderNotMade),
		    AUMBRA_RESULT(MediaResult, ReadFailed),
		    AUMBRA_RESULT(MediaResult, SizeUnknown),
		    AUMBRA_RESULT(AttenuationResult, NoPresets),
		    AUMBRA_RESULT(AttenuationResult, PresetNotMade),
		    AUMBRA_RESULT(BusResult, NoSuchBus),
		    AUMBRA_RESULT(BusResult, NoOutputBus),
		    AUMBRA_RESULT(BusResult, NoDescription),
		    AUMBRA_RESULT(BusResult, BadBusList),
		    AUMBRA_RESULT(BusResult, NoBusDescriptions),
		    AUMBRA_RESULT(BusResult, NoBuffer),
		    AUMBRA_RESULT(BusResult, NotActive),
		    AUMBRA_RESULT(BusResult, StoppedNow),
		    AUMBRA_RESULT(BusResult, EffectWithoutId),
		    AUMBRA_RESULT(BusResult, NoInputs),
		    AUMBRA_RESULT(BusResult, NoCompressorDescription),
		    AUMBRA_RESULT(CurveResult, NoPoints),
		    AUMBRA_RESULT(CurveResult, BeforeFirst),
		    AUMBRA_RESULT(CurveResult, AfterLast),
		    AUMBRA_RESULT(CurveResult, UnknownShape),
		    AUMBRA_RESULT(CurveResult, NoUsableCurve),
		    AUMBRA_RESULT(CurveResult, NotAnArray),
		    AUMBRA_RESULT(CurveResult, PointRefused),
		    AUMBRA_RESULT(PooledBufferResult, NoData),
		    AUMBRA_RESULT(PooledBufferResult, FrameCountsDiffer),
		    AUMBRA_RESULT(PooledBufferResult, NothingToApply),
		    AUMBRA_RESULT(PooledBufferResult, NoBuffer),
		    AUMBRA_RESULT(PooledBufferResult, UnknownFadeShape),
		    AUMBRA_RESULT(LayerResult, NoSettings),
		    AUMBRA_RESULT(LayerResult, NoEntryList),
		    AUMBRA_RESULT(LayerResult, NotStarted),
		    AUMBRA_RESULT(LayerResult, BadChildren),
		    AUMBRA_RESULT(LayerResult, NoBlendVariable),
		    AUMBRA_RESULT(LayerResult, NoEmitter),
		    AUMBRA_RESULT(MediaSoundResult, NoMatrix),
		    AUMBRA_RESULT(MediaSoundResult, NoMedia),
		    AUMBRA_RESULT(MediaSoundResult, ChannelMismatch),
		    AUMBRA_RESULT(MediaSoundResult, NoFormatValue),
		    AUMBRA_RESULT(MediaSoundResult, NoSource),
		    AUMBRA_RESULT(MediaSoundResult, SourceMissing),
		    AUMBRA_RESULT(MediaSoundResult, NoBus),
		    AUMBRA_RESULT(MediaSoundResult, NoBusBuffer),
		    AUMBRA_RESULT(MediaSoundResult, NoUsableSendSet),
		    AUMBRA_RESULT(MediaSoundResult, NoSendSwitches),
		    AUMBRA_RESULT(MediaSoundResult, NoResampler),
		    AUMBRA_RESULT(MediaSoundResult, SourceNoBlock),
		    AUMBRA_RESULT(MediaSoundResult, SourceExhausted),
		    AUMBRA_RESULT(MusicSwitchResult, OwnerGone),
		    AUMBRA_RESULT(MusicSwitchResult, NoChildIndex),
		    AUMBRA_RESULT(MusicSwitchResult, ChildNotRemade),
		    AUMBRA_RESULT(MusicSwitchResult, TransitionChildNotMade),
		    AUMBRA_RESULT(MusicSwitchResult, NoSettings),
		    AUMBRA_RESULT(MusicSwitchResult, NoBarDuration),
		    AUMBRA_RESULT(MusicSwitchResult, NoChildAtIndex),
		    AUMBRA_RESULT(MusicSwitchResult, NoEntries),
		    AUMBRA_RESULT(MusicSwitchResult, NoSwitchList),
		    AUMBRA_RESULT(MusicSwitchResult, NoPair),
		    AUMBRA_RESULT(MusicSwitchResult, NoRule),
		    AUMBRA_RESULT(MusicSwitchResult, NoRules),
		    AUMBRA_RESULT(MusicSwitchResult, ChildNotMade),
		    AUMBRA_RESULT(MusicSwitchResult, NoCurrentChild),
		    AUMBRA_RESULT(MusicSwitchResult, Waiting),
		    AUMBRA_RESULT(PlaylistResult, NotFound),
		    AUMBRA_RESULT(PlaylistResult, NoMemory),
		    AUMBRA_RESULT(PlaylistResult, BadArgument),
		    AUMBRA_RESULT(PlaylistResult, NoDescription),
		    AUMBRA_RESULT(PlaylistResult, NoSettings),
		    AUMBRA_RESULT(PlaylistResult, NotAnArray),
		    AUMBRA_RESULT(PlaylistResult, PicksUsedUp),
		    AUMBRA_RESULT(PlaylistResult, ChildNotMade),
		    AUMBRA_RESULT(PlaylistResult, LengthUnknown),
		    AUMBRA_RESULT(PlaylistResult, NoGridSeek),
		    AUMBRA_RESULT(PlaylistResult, QueueEmpty),
		    AUMBRA_RESULT(PlaylistResult, NoEntryCue),
		    AUMBRA_RESULT(PlaylistResult, NoSelector),
		    AUMBRA_RESULT(PlaylistResult, NoItem),
		    AUMBRA_RESULT(SegmentResult, NoSettings),
		    AUMBRA_RESULT(SegmentResult, NotStarted),
		    AUMBRA_RESULT(SegmentResult, BadTracks),
		    AUMBRA_RESULT(SegmentResult, OnlyEmptyTimelines),
		    AUMBRA_RESULT(SegmentResult, TracksDiffer),
		    AUMBRA_RESULT(SegmentResult, NothingStarted),
		    AUMBRA_RESULT(SegmentResult, InstanceNotMade),
		    AUMBRA_RESULT(SegmentResult, NoDuration),
		    AUMBRA_RESULT(SelectResult, NoSettings),
		    AUMBRA_RESULT(SelectResult, NoSetting),
		    AUMBRA_RESULT(SelectResult, OutsideList),
		    AUMBRA_RESULT(SelectResult, BadChildren),
		    AUMBRA_RESULT(SelectResult, NothingToPick),
		    AUMBRA_RESULT(SelectResult, NotAChild),
		    AUMBRA_RESULT(SelectResult, NoEmitterCell),
		    AUMBRA_RESULT(SoundObjectResult, NoMemory),
		    AUMBRA_RESULT(SoundObjectResult, NoDescription),
		    AUMBRA_RESULT(SoundObjectResult, NoSettingsOrCue),
		    AUMBRA_RESULT(SoundObjectResult, NoSetting),
		    AUMBRA_RESULT(SoundObjectResult, NoBus),
		    AUMBRA_RESULT(SoundObjectResult, ZeroRate),
		    AUMBRA_RESULT(SoundObjectResult, BadSyncPoints),
		    AUMBRA_RESULT(SoundObjectResult, NoGridSeek),
		    AUMBRA_RESULT(SoundObjectResult, UnknownState),
		    AUMBRA_RESULT(SoundObjectResult, NoVirtualRender),
		    AUMBRA_RESULT(SoundObjectResult, AlreadyStopping),
		    AUMBRA_RESULT(SoundObjectResult, Finished),
		    AUMBRA_RESULT(SoundObjectResult, NoEntryCue),
		    AUMBRA_RESULT(SoundObjectResult, NoExitCue),
		    AUMBRA_RESULT(SoundObjectResult, NoTailLength),
		    AUMBRA_RESULT(SoundObjectResult, UnknownCueKind),
		    AUMBRA_RESULT(SoundObjectResult, UnpositionedParent),
		    AUMBRA_RESULT(SoundObjectResult, NoEmitter),
		    AUMBRA_RESULT(SoundObjectResult, NoGainEnvelope),
		    AUMBRA_RESULT(SoundObjectResult, EmptyGainBuffer),
		    AUMBRA_RESULT(SoundObjectResult, NoPreset),
		    AUMBRA_RESULT(SoundObjectResult, NoModifiers),
		    AUMBRA_RESULT(SwitchProxyResult, NoSettings),
		    AUMBRA_RESULT(SwitchProxyResult, NoChild),
		    AUMBRA_RESULT(SwitchProxyResult, ChildNotMade),
		    AUMBRA_RESULT(SwitchProxyResult, NoValue),
		    AUMBRA_RESULT(SwitchProxyResult, NoEntry),
		    AUMBRA_RESULT(TimelineResult, NotFound),
		    AUMBRA_RESULT(TimelineResult, NoSettings),
		    AUMBRA_RESULT(TimelineResult, NotAnArray),
		    AUMBRA_RESULT(TimelineResult, NoItems),
		    AUMBRA_RESULT(TimelineResult, ChildNotMade),
		    AUMBRA_RESULT(HintResult, MissingArgument),
		    AUMBRA_RESULT(HintResult, RegistrationFailed),
		    AUMBRA_RESULT(OutputResult, NoOutput),
		    AUMBRA_RESULT(OutputResult, RenderAnother),
		    AUMBRA_RESULT(OutputResult, NotNow),
		    AUMBRA_RESULT(OutputResult, AlternateCategoryUnsupported),
		    AUMBRA_RESULT(OutputResult, CommandUnsupported),
		    AUMBRA_RESULT(OutputResult, NoStatus),
		    AUMBRA_RESULT(OutputResult, NoOutputObject),
		    AUMBRA_RESULT(OutputResult, BadChannelMode),
		    AUMBRA_RESULT(OutputResult, NoResampler),
		    AUMBRA_RESULT(OutputResult, UnitNotCreated),
		    AUMBRA_RESULT(OutputResult, OutputNotEnabled),
		    AUMBRA_RESULT(OutputResult, StreamRefused),
		    AUMBRA_RESULT(OutputResult, CallbackOrInitialiseFailed),
		    AUMBRA_RESULT(OutputResult, StartFailed),
		    AUMBRA_RESULT(OutputResult, SessionInitFailed),
		    AUMBRA_RESULT(OutputResult, CategoryRefused),
		    AUMBRA_RESULT(OutputResult, RouteListenerFailed),
		    AUMBRA_RESULT(OutputResult, NoRouteCase),
		    AUMBRA_RESULT(OutputResult, NoLayoutCase),
		    AUMBRA_RESULT(OutputResult, ChannelLayoutRefused),
		    AUMBRA_RESULT(EmitterResult, NoAction),
		    AUMBRA_RESULT(EmitterResult, NoObject),
		    AUMBRA_RESULT(EmitterResult, NoDescriptionId),
		    AUMBRA_RESULT(EmitterResult, NoSuchEmitter),
		    AUMBRA_RESULT(EmitterResult, NoActionTime),
		    AUMBRA_RESULT(EmitterResult, NoParameter),
		    AUMBRA_RESULT(EmitterResult, NoInstanceGroup),
		    AUMBRA_RESULT(EmitterResult, EmptyInstanceGroup),
		    AUMBRA_RESULT(EmitterResult, NoReportIdFlags),
		    AUMBRA_RESULT(EmitterResult, NoReportSet),
		    AUMBRA_RESULT(EmitterResult, NoReportFlags),
		    AUMBRA_RESULT(EmitterResult, AlreadyReported),
		    AUMBRA_RESULT(ParameterResult, NotFound),
		    AUMBRA_RESULT(ParameterResult, NoCurrentEmitterCell),
		    AUMBRA_RESULT(ParameterResult, NoCurrentEmitter),
		    AUMBRA_RESULT(SceneResult, NoEmitter),
		    AUMBRA_RESULT(SceneResult, ListenerRefused),
		    AUMBRA_RESULT(SceneResult, NoLocalValue),
		    AUMBRA_RESULT(SceneResult, NoRootEmitter),
		    AUMBRA_RESULT(SceneResult, NoSuchListener),
		};
#undef AUMBRA_RESULT
	} // namespace

	// Returns null when neither the foundation nor the table knows the code, so check the pointer
	// before handing it to string formatting. Text found in the table is a string literal: the
	// caller may keep it and must not free it. The mapping does not run backwards, because
	// different constants share a spelling. EngineResult::NotInitialised and
	// TrackedResult::NotInitialised, for example, both have rows reading "NotInitialised". A
	// message that has to tell such cases apart needs the numeric code beside the name.
	const char* GetEngineResultName(Result Code)
	{
		// The foundation's name first: a part that passes a foundation code on repeats its constant.
		if (const char* Name = GetResultName(Code))
		{
			// Leaves before the table is touched, so a row whose code the foundation also names
			// does not decide the answer. With the two lookups swapped, a foundation code that a
			// part passes on would come out under the spelling of that part's constant, whichever
			// row came first, instead of the foundation's own.
			return Name;
		}
		// A plain scan from the front, by reference so that no row is copied. It needs no sorting,
		// so a new row can go beside its namespace's other rows without breaking the search. The
		// price is that an unknown code is compared with every row before the function gives up,
		// which suits reporting better than a path run for each block of audio.
		for (const EngineResultName& Each : Names)
		{
			// Compares the whole value, with no masking or ranges, so a code that differs from a
			// constant in a single bit is not matched. Zero gets no special case here, although
			// methods such as ActionEntry::Init return it for success; it goes through the same
			// two lookups as other codes.
			if (Each.Code == Code)
			{
				// Stops at the first equal row. For TimelineResult::NoItems, when GetResultName
				// gives null, the loop passes the rows before it and returns "NoItems" from its
				// own row, provided that no earlier row holds the same value. The pointer handed
				// out is the table's own, so nothing is allocated.
				return Each.Name;
			}
		}
		// Null, not a placeholder text, marks an unknown code. The caller can then tell "no name"
		// from a real name and choose its own fallback, such as printing the number. A constant
		// that was given no row in the table ends up here too, unless the foundation names its
		// code.
		return nullptr;
	}
} // namespace aumbra
