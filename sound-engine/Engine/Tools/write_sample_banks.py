#!/usr/bin/env python3
"""Writes the sample sound banks of Content/aumbra from the descriptions below.

Member names and the enumerated values the engine reads come from the bank key table (BankKeys.txt), so the banks
use exactly the texts whose hashes the engine looks for.

    write_sample_banks.py [FOLDER]            write setup.aumbrabnk, footsteps.aumbrabnk, demo.aumbrabnk,
                                              containers_demo.aumbrabnk, music_demo.aumbrabnk and their media into
                                              FOLDER (default: the checkout's Content/aumbra)
    write_sample_banks.py --check [FOLDER]    exit 1 when the banks in FOLDER differ from what would be written
    write_sample_banks.py --broken-curve DIR  write the banks with one curve point of an unknown shape, for the
                                              content check's own test
"""

import json
import math
import os
import struct
import sys

import bank_keys

HERE = os.path.dirname(os.path.abspath(__file__))
CONTENT = os.path.normpath(os.path.join(HERE, "..", "..", "..", "Content", "aumbra"))


class Texts:
    """The member text of each key constant, as attributes."""

    def __init__(self):
        self.__dict__.update(bank_keys.texts())


K = Texts()


def point(x, y, shape=K.ShapeLinear):
    return {K.PointX: x, K.PointY: y, K.Type: shape}


def per_platform(default, device):
    return {K.PlatformDefault: default, K.PlatformIos: device}


def header(label, bank_id, priority, kind):
    return {K.Label: label, K.BankId: bank_id, K.BankPriority: priority, K.BankFormatVersion: "1.25",
            K.BankKind: kind}


def setup_bank(broken_curve):
    distance_gain = [point(0, 1), point(0.2, 1, K.ShapeHold), point(1, 0, K.ShapeSineSlowStart)]
    if broken_curve:
        distance_gain[2][K.Type] = "wobble"
    return [
        header("Setup", "setup", 1, K.BankKindStream),
        {
            K.BusList: [
                # Every bus comes after the bus it mixes into; the master names the device, which is no bus. A bus's
                # volume is its second gain property, in decibels.
                {K.Id: "bus_master", K.Label: "Master Bus", K.Type: K.Bus, K.Parent: "bus_device",
                 K.Settings: {K.PropertyGainLinear: 0}},
                {K.Id: "bus_music", K.Label: "Music", K.Type: K.RoutingBusType, K.Parent: "bus_master",
                 K.Settings: {K.PropertyGainLinear: per_platform(-3, -4.5)}},
                {K.Id: "bus_sfx", K.Label: "Effects", K.Type: K.Bus, K.Parent: "bus_master",
                 K.Settings: {K.PropertyGainLinear: 0, K.BusCompressor: "compressor_effects", K.InstanceLimit: 24,
                              K.Modifiers: [
                     # Footsteps on snow sound softer.
                     {K.Id: "sfx_gain_by_ground", K.Settings: {
                         K.Property: K.PropertyGainLinear, K.Switch: "switch_ground",
                         K.SwitchTable: [{K.SwitchTableValue: "state_grass", K.SwitchTableLevel: 1},
                                         {K.SwitchTableValue: "state_snow", K.SwitchTableLevel: 0.8}],
                         K.SlewMode: K.SlewTimeMode, K.SlewRise: 0.5, K.SlewFall: 0.5}}]}},
                {K.Id: "bus_ambience", K.Label: "Ambience", K.Type: K.Bus, K.Parent: "bus_master",
                 K.Settings: {K.PropertyGainLinear: -6}},
                # The reverb's aux lane: sounds send into it, and its one effect leaves only the reverb.
                {K.Id: "bus_reverb", K.Label: "Reverb", K.Type: K.Bus, K.Parent: "bus_master",
                 K.Settings: {K.PropertyGainLinear: 0, K.EffectList: [{K.Id: "reverb_forest"}]}},
                # The demo's plain lane into the master: 0 dB, no effects, no compressor.
                {K.Id: "bus_tone", K.Label: "Tone", K.Type: K.Bus, K.Parent: "bus_master",
                 K.Settings: {K.PropertyGainLinear: 0}},
            ],
            K.OutputList: [
                {K.Id: "output_main", K.Label: "Main output", K.Type: K.OutputList,
                 K.Settings: {K.SamplingRate: 44100, K.Channels: 2},
                 # The switch values the engine sets when the speaker layout or the route is known; the last
                 # matching case wins.
                 K.OutputLayoutEvent: {K.PlatformIos: {K.Switch: "switch_speakers", K.ReportCases: [
                     {K.CaseMatch: K.AnyValue, K.CaseValue: "state_speakers_other"},
                     {K.CaseMatch: K.LayoutStereoName, K.CaseValue: "state_speakers_stereo"}]}},
                 K.OutputRouteEvent: {K.PlatformIos: {K.Switch: "switch_listening", K.ReportCases: [
                     {K.CaseMatch: "built_in_speaker", K.CaseValue: "state_listening_speaker"},
                     {K.CaseMatch: "headphones", K.CaseValue: "state_listening_private"},
                     {K.CaseMatch: "bluetooth_a2dp", K.CaseValue: "state_listening_private"}]}}},
            ],
            K.EffectList: [
                # A 10 m room of 1.5 s: the late network's 4 lines and 8 direct and 8 diffuse reflections in an
                # 0.08 s window, 20 ms behind the dry sound. The levels, the window and the spacings are set
                # because their defaults are silence or no taps.
                {K.Id: "reverb_forest", K.Label: "Forest reverb", K.Type: K.ReverbEffectType,
                 K.Settings: {K.ReverbLineCount: 4, K.ReverbRoomSize: 10, K.ReverbDecayTime: 1.5,
                              K.ReverbReflectionsOn: 1, K.ReverbReflectionCount: 8, K.ReverbDiffuseCount: 8,
                              K.ReverbReflectionSpacing: 1, K.ReverbDiffuseSpacing: 1,
                              K.ReverbReflectionWindow: 0.08, K.ReverbPreDelay: 20, K.ReverbLateGain: 0,
                              K.ReverbReflectionsGain: 0}},
            ],
            K.CompressorList: [
                {K.Id: "compressor_master", K.Label: "Master limiter", K.Settings: {
                    K.CompressorThreshold: -1, K.CompressorRatio: 20, K.CompressorAttack: 0.001,
                    K.CompressorRelease: 0.1}},
                # Effects duck under the music: the side chain measures the music lane.
                {K.Id: "compressor_effects", K.Label: "Effects under music", K.Settings: {
                    K.CompressorThreshold: -18, K.CompressorRatio: 3, K.CompressorAttack: 0.01,
                    K.CompressorRelease: 0.25, K.SideChain: [{K.Bus: "bus_music", K.Send: 0}]}},
            ],
            K.AttenuationPresetList: [
                {K.Id: "attenuation_footsteps", K.Label: "Footsteps", K.Settings: {
                    K.MaxDistance: 25, K.DopplerEnabled: 0,
                    K.Modifiers: [
                        {K.Settings: {K.SlewMode: K.SlewRateMode, K.SlewRise: 0.5, K.SlewFall: 2,
                                      K.Property: K.PropertyGain, K.Points: distance_gain}},
                        {K.Settings: {K.Property: K.PropertyLowPass,
                                      K.Points: [point(0, 0), point(1, 60, K.ShapeSCurve)]}},
                        {K.Settings: {K.Property: K.PropertySpread,
                                      K.Points: [point(0, 30), point(1, 0, K.ShapeSineFastStart)]}},
                    ]}},
            ],
            K.VariableList: [
                {K.Id: "var_walk_speed", K.Label: "WalkSpeed", K.Settings: {
                    K.Minimum: 0, K.Maximum: 10, K.DefaultValue: 1, K.SlewMode: K.SlewTimeMode,
                    K.SlewRise: 0.25, K.SlewFall: 0.25}},
            ],
            K.SwitchList: [
                {K.Id: "switch_ground", K.Label: "Ground", K.Settings: {K.DefaultState: "state_grass"},
                 K.States: [{K.Id: "state_grass", K.Label: "Grass"}, {K.Id: "state_snow", K.Label: "Snow"}]},
            ],
            K.Modulators: [
                # A step: a quick rise, a short hold, a fall to the sustain level, and a release.
                {K.Id: "envelope_step", K.Label: "Step envelope", K.Settings: {K.Points: [
                    point(0, 0), point(0.01, 1, K.ShapeSineFastStart), point(0.03, 1), point(0.08, 0.6),
                    point(0.1, 0.6), point(0.25, 0, K.ShapeSineSlowStart)]}},
            ],
            K.NotificationSetList: [
                {K.Id: "notification_started", K.Type: K.NotificationDefinition,
                 K.Settings: {K.NotificationEvent: K.NotificationStart}},
                {K.Id: "notification_stopped", K.Type: K.NotificationDefinition,
                 K.Settings: {K.NotificationEvent: K.NotificationStop}},
                # The game hears when the demo's tone starts and stops.
                {K.Id: "notifications_music", K.Label: "Music", K.Type: K.TypeNotificationSet,
                 K.Settings: {K.NotificationDefinitions: [{K.Id: "notification_started"}, {K.Id: "notification_stopped"}],
                              K.NotificationObjects: ["sound_tone"]}},
            ],
            K.EmitterTemplateList: [
                {K.Id: "template_player", K.Label: "Player", K.Settings: {K.Bus: "bus_sfx"}},
            ],
        },
    ]


def media(name, frames, rate=22050, file_name=None):
    return {K.Id: "media_" + name, K.Label: name, K.Type: K.TypeFile,
            K.Param: {K.Path: "media/%s.wav" % (file_name or name), K.Codec: K.CodecPcmWave,
                      K.Param: {K.Channels: 1, K.SamplingRate: rate, K.TotalSamples: frames, K.SampleBits: 16}}}


# Steps send into the reverb lane 9 dB down, whatever the switches say.
REVERB_SEND = {K.Send: -9, K.SwitchList: [], K.ReportCases: [{K.Settings: {K.Bus: "bus_reverb"}}]}


def footsteps_bank():
    return [
        header("Footsteps", "footsteps", 10, K.BankKindPreload),
        {
            K.MediaList: [media("step_grass", 2205), media("step_snow", 2646)],
            K.SoundObjectList: [
                {K.Id: "sound_step_grass", K.Label: "Step on grass", K.Type: K.TypeSound,
                 K.Source: {K.Id: "media_step_grass"},
                 K.Settings: {K.Bus: "bus_sfx", K.SendMap: REVERB_SEND,
                              K.PropertyGain: per_platform(-3, -4), K.GainRandomMin: -2, K.GainRandomMax: 0,
                              K.PitchRandomMin: -50, K.PitchRandomMax: 50,
                              K.Modifiers: [
                                  # Faster steps sound brighter and higher.
                                  {K.Id: "grass_lpf_by_speed", K.Settings: {
                                      K.Property: K.PropertyLowPass, K.Variable: "var_walk_speed",
                                      K.Points: [point(0, 30), point(0.5, 10, K.ShapeSCurve), point(1, 0)]}},
                                  {K.Id: "grass_pitch_by_speed", K.Settings: {
                                      K.Property: K.PropertyPitch, K.Variable: "var_walk_speed", K.RatioFlag: 1,
                                      K.RatioReference: 4, K.SlewMode: K.NoValue}}]}},
                {K.Id: "sound_step_snow", K.Label: "Step on snow", K.Type: K.TypeSound,
                 K.Source: {K.Id: "media_step_snow"},
                 K.Settings: {K.Bus: "bus_sfx", K.SendMap: REVERB_SEND, K.PropertyGain: -2, K.PropertyLowPass: 10,
                              K.Modulators: [
                     {K.Settings: {K.ModulatorId: "envelope_step", K.Property: K.PropertyGain,
                                   K.ModulatorLow: 0, K.ModulatorHigh: 1}}]}},
                # Plays the step of the ground the player is on when the step starts.
                {K.Id: "switch_footstep", K.Label: "Footstep", K.Type: K.TypeSwitchProxy,
                 K.Settings: {K.Bus: "bus_sfx", K.Switch: "switch_ground", K.DefaultState: "state_grass",
                              K.States: [{K.Id: "state_grass", K.SoundObjectList: [{K.Id: "sound_step_grass"}]},
                                         {K.Id: "state_snow", K.SoundObjectList: [{K.Id: "sound_step_snow"}]}]}},
                {K.Id: "sound_step_debug", K.Label: "Debug click", K.Type: K.TypeSound,
                 K.Included: per_platform(1, 0), K.Source: {K.Id: "media_step_grass"},
                 K.Settings: {K.Bus: "bus_sfx"}},
            ],
            K.ActionList: [
                {K.Id: "play_footstep", K.Label: "Play_Footstep", K.Type: K.TypeAction, K.ActionEntries: [
                    {K.Id: "play_footstep_1", K.EntryKind: K.EntryPlay,
                     K.Param: {K.EntryTarget: "switch_footstep", K.EntryDelay: 0, K.EntryProbability: 100}}]},
                {K.Id: "stop_footstep", K.Label: "Stop_Footstep", K.Type: K.TypeAction, K.ActionEntries: [
                    {K.Id: "stop_footstep_1", K.EntryKind: K.EntryStop,
                     K.Param: {K.EntryTarget: "switch_footstep", K.EntryScope: K.ScopeThisEmitter}}]},
            ],
        },
    ]


TONE_RATE = 44100


def tone_wav():
    """One second of a 440 Hz cosine at half scale, mono 16-bit: the first sample is 16384, exactly 0.5."""
    samples = [int(round(16384 * math.cos(2 * math.pi * 440 * n / TONE_RATE))) for n in range(TONE_RATE)]
    data = struct.pack("<%dh" % len(samples), *samples)
    return (b"RIFF" + struct.pack("<I", 36 + len(data)) + b"WAVE" +
            b"fmt " + struct.pack("<IHHIIHH", 16, 1, 1, TONE_RATE, TONE_RATE * 2, 2, 16) +
            b"data" + struct.pack("<I", len(data)) + data)


IMPULSE_FRAMES = TONE_RATE // 10


def impulse_wav():
    """0.1 s of mono 16-bit at 44100 Hz: the first sample 16384 (exactly 0.5), the rest 0."""
    data = struct.pack("<%dh" % IMPULSE_FRAMES, 16384, *([0] * (IMPULSE_FRAMES - 1)))
    return (b"RIFF" + struct.pack("<I", 36 + len(data)) + b"WAVE" +
            b"fmt " + struct.pack("<IHHIIHH", 16, 1, 1, TONE_RATE, TONE_RATE * 2, 2, 16) +
            b"data" + struct.pack("<I", len(data)) + data)


def demo_bank():
    def action(name, *entries):
        return {K.Id: name, K.Label: name, K.Type: K.TypeAction,
                K.ActionEntries: [dict(entry, **{K.Id: "%s_%d" % (name, index + 1)})
                                  for index, entry in enumerate(entries)]}

    def entry(kind, **settings):
        return {K.EntryKind: kind, K.Param: settings}

    return [
        header("Demo", "demo", 5, K.BankKindPreload),
        {
            K.MediaList: [media("tone_a440", TONE_RATE, TONE_RATE), media("impulse", IMPULSE_FRAMES, TONE_RATE)],
            K.SoundObjectList: [
                {K.Id: "sound_tone", K.Label: "Tone A440", K.Type: K.TypeSound,
                 K.Source: {K.Id: "media_tone_a440"}, K.Settings: {K.Bus: "bus_tone", K.PropertyGain: 0}},
                # The tone through the music and ambience lanes, whose volumes a render shows.
                {K.Id: "sound_tone_music", K.Label: "Tone on Music", K.Type: K.TypeSound,
                 K.Source: {K.Id: "media_tone_a440"}, K.Settings: {K.Bus: "bus_music", K.PropertyGain: 0}},
                {K.Id: "sound_tone_ambience", K.Label: "Tone on Ambience", K.Type: K.TypeSound,
                 K.Source: {K.Id: "media_tone_a440"}, K.Settings: {K.Bus: "bus_ambience", K.PropertyGain: 0}},
                # Straight into the reverb lane, so that a render holds the reverb's impulse response alone.
                {K.Id: "sound_reverb_impulse", K.Label: "Reverb impulse", K.Type: K.TypeSound,
                 K.Source: {K.Id: "media_impulse"}, K.Settings: {K.Bus: "bus_reverb", K.PropertyGain: 0}},
            ],
            K.ActionList: [
                action("play_tone", entry(K.EntryPlay, **{K.EntryTarget: "sound_tone"})),
                action("play_tone_delayed", entry(K.EntryPlay, **{K.EntryTarget: "sound_tone", K.EntryDelay: 0.25})),
                # The stop's fade names its curve: the default curve has no shape, and would cut at once.
                action("stop_tone", entry(K.EntryStop, **{K.EntryTarget: "sound_tone", K.EntryScope: K.ScopeThisEmitter,
                                                          K.EntryFadeLength: 0.1, K.EntryFadeCurve: K.ShapeLinear})),
                action("play_tone_tracked", entry(K.EntryTrackedPlay, **{
                    K.EntryTarget: "sound_tone", K.EntryExpiry: 2.5, K.EntryFadeLength: 0.1})),
                action("pause_tone_bus", entry(K.EntryPauseBus, **{K.Bus: "bus_tone", K.EntryFadeLength: 0.1})),
                action("resume_tone_bus", entry(K.EntryResumeBus, **{K.Bus: "bus_tone", K.EntryFadeLength: 0.1})),
                action("play_tone_music", entry(K.EntryPlay, **{K.EntryTarget: "sound_tone_music"})),
                action("play_tone_ambience", entry(K.EntryPlay, **{K.EntryTarget: "sound_tone_ambience"})),
                action("play_reverb_impulse", entry(K.EntryPlay, **{K.EntryTarget: "sound_reverb_impulse"})),
            ],
        },
    ]


def click_wav():
    """A tenth of a second, mono 16-bit: the first sample 16384 (exactly 0.5), the rest silence."""
    frames = TONE_RATE // 10
    data = struct.pack("<%dh" % frames, 16384, *([0] * (frames - 1)))
    return wav_bytes(data)


def tone_of(hertz, seconds=1):
    """Whole seconds of a cosine at half scale: a whole number of periods, so it loops without a seam."""
    samples = [int(round(16384 * math.cos(2 * math.pi * hertz * n / TONE_RATE))) for n in range(TONE_RATE * seconds)]
    return wav_bytes(struct.pack("<%dh" % len(samples), *samples))


def wav_bytes(data):
    return (b"RIFF" + struct.pack("<I", 36 + len(data)) + b"WAVE" +
            b"fmt " + struct.pack("<IHHIIHH", 16, 1, 1, TONE_RATE, TONE_RATE * 2, 2, 16) +
            b"data" + struct.pack("<I", len(data)) + data)


def containers_demo_bank():
    def sound(name, media_name, **settings):
        return {K.Id: name, K.Label: name, K.Type: K.TypeSound, K.Source: {K.Id: "media_" + media_name},
                K.Settings: dict({K.Bus: "bus_tone", K.PropertyGain: 0}, **settings)}

    def container(name, kind, **settings):
        return {K.Id: name, K.Label: name, K.Type: kind, K.Settings: dict({K.Bus: "bus_tone"}, **settings)}

    def at(name, seconds):
        return {K.Id: name, K.ItemStart: seconds}

    def play(name, target):
        return {K.Id: name, K.Label: name, K.Type: K.TypeAction,
                K.ActionEntries: [{K.Id: name + "_1", K.EntryKind: K.EntryPlay, K.Param: {K.EntryTarget: target}}]}

    def blend_entry(name, curve):
        return {K.Id: name, K.ItemStart: 0, K.ItemLength: 1, K.BlendCurve: [point(x, y) for x, y in curve]}

    return [
        header("Containers demo", "containers_demo", 5, K.BankKindPreload),
        {
            K.MediaList: [media("click", TONE_RATE // 10, TONE_RATE), media("loop_a220", TONE_RATE, TONE_RATE, "tone_a220"),
                          media("loop_a440", TONE_RATE, TONE_RATE, "tone_a440")],
            K.VariableList: [
                {K.Id: "var_intensity", K.Label: "Intensity",
                 K.Settings: {K.Minimum: 0, K.Maximum: 1, K.DefaultValue: 0}},
            ],
            K.SoundObjectList: [
                sound("sound_click", "click"),
                sound("sound_loop_a220", "loop_a220", **{K.LoopCount: -1}),
                sound("sound_loop_a440", "loop_a440", **{K.LoopCount: -1}),
                # Two clicks placed on a time line.
                container("timeline_clicks", K.TypeTimelineContainer,
                          **{K.Segments: [at("sound_click", 0.5), at("sound_click", 1.25)]}),
                container("timeline_click_at_start", K.TypeTimelineContainer, **{K.Segments: [at("sound_click", 0)]}),
                # Three one-second passes, each a fresh pick of its only track.
                container("track_clicks", K.TypeSequenceContainer, **{K.Children: [{K.Id: "timeline_click_at_start"}]}),
                container("segment_clicks", K.TypeSegmentContainer, **{
                    K.EntryCueSeconds: 0, K.ExitCueSeconds: 1, K.ItemLength: 1, K.LoopCount: 3,
                    K.Tracks: [{K.Id: "track_clicks"}]}),
                # The two tones crossfade as the intensity rises.
                container("blend_intensity", K.TypeBlendContainer, **{K.Segments: [
                    blend_entry("sound_loop_a220", [(0, 1), (1, 0)]),
                    blend_entry("sound_loop_a440", [(0, 0), (1, 1)])]}),
                container("layer_intensity", K.TypeLayerContainer, **{
                    K.LayerVariable: "var_intensity", K.Tracks: [{K.Id: "blend_intensity"}]}),
                # One click on grass, two on snow: the ground is read when the pass starts.
                container("switch_by_ground", K.TypeSwitchContainer, **{
                    K.Switch: "switch_ground", K.DefaultState: "state_grass",
                    K.Children: [{K.Id: "timeline_click_at_start", K.States: [{K.Id: "state_grass"}]},
                                 {K.Id: "timeline_clicks", K.States: [{K.Id: "state_snow"}]}]}),
                container("segment_by_ground", K.TypeSegmentContainer, **{
                    K.EntryCueSeconds: 0, K.ExitCueSeconds: 2, K.ItemLength: 2, K.LoopCount: 1,
                    K.Tracks: [{K.Id: "switch_by_ground"}]}),
            ],
            K.ActionList: [
                play("play_timeline", "timeline_clicks"),
                play("play_segment", "segment_clicks"),
                play("play_intensity", "layer_intensity"),
                play("play_ground_segment", "segment_by_ground"),
            ],
        },
    ]


# The playlist's tones: two seconds each, so that a crossfade never meets the next one's.
PLAYLIST_TONES = (262, 330, 392)
PLAYLIST_TONE_SECONDS = 2


def playlist_tone_file(hertz):
    return "tone_%d_2s" % hertz


def music_playlist():
    """Three tones one after another, each crossfading linearly into the next over 0.5 s, for two passes."""
    media_list = [media(playlist_tone_file(hertz), TONE_RATE * PLAYLIST_TONE_SECONDS, TONE_RATE)
                  for hertz in PLAYLIST_TONES]
    sounds = [{K.Id: "sound_" + playlist_tone_file(hertz), K.Label: "Tone %d Hz" % hertz, K.Type: K.TypeSound,
               K.Source: {K.Id: "media_" + playlist_tone_file(hertz)}, K.Settings: {K.Bus: "bus_tone", K.PropertyGain: 0}}
              for hertz in PLAYLIST_TONES]
    sounds.append({K.Id: "playlist_tones", K.Label: "Tone playlist", K.Type: K.TypePlaylistSequence,
                   K.Settings: {K.Bus: "bus_tone", K.RandomStart: 0, K.PlaylistOrder: K.OrderDefault,
                                K.TransitionType: K.FadeNameLinear, K.PlaylistGap: 0.5, K.LoopCount: 2,
                                K.Children: [{K.Id: "sound_" + playlist_tone_file(hertz)} for hertz in PLAYLIST_TONES]}})
    actions = [{K.Id: "play_playlist", K.Label: "play_playlist", K.Type: K.TypeAction,
                K.ActionEntries: [{K.Id: "play_playlist_1", K.EntryKind: K.EntryPlay,
                                   K.Param: {K.EntryTarget: "playlist_tones"}}]}]
    return media_list, sounds, actions


MUSIC_SILENCE_FRAMES = 8 * TONE_RATE


def silence_wav():
    """Eight seconds of zero samples, mono 16-bit: a tempo media sound plays file media, not a silence description."""
    return wav_bytes(bytes(2 * MUSIC_SILENCE_FRAMES))


def music_demo_bank():
    playlist_media, playlist_sounds, playlist_actions = music_playlist()

    def tempo_sound(name, media_name):
        # 120 beats a minute in 4/4 with a four-beat grid: a bar is two seconds, 88200 samples.
        return {K.Id: name, K.Label: name, K.Type: K.TypeMusicSegment, K.Source: {K.Id: "media_" + media_name},
                K.Settings: {K.Bus: "bus_tone", K.PropertyGain: 0, K.Tempo: 120, K.BeatRatioNumerator: 4,
                             K.BeatRatioDenominator: 4, K.GridBeats: 4}}

    def entry(child, state):
        return {K.Settings: {K.MusicTarget: child, K.States: [state]}}

    return [
        header("Music demo", "music_demo", 5, K.BankKindPreload),
        {
            K.MediaList: [media("silence_8s", MUSIC_SILENCE_FRAMES, TONE_RATE),
                          media("music_a440", TONE_RATE, TONE_RATE, "tone_a440")] + playlist_media,
            K.SwitchList: [
                {K.Id: "switch_music_state", K.Label: "MusicState", K.Settings: {K.DefaultState: "state_calm"},
                 K.States: [{K.Id: "state_calm", K.Label: "Calm"}, {K.Id: "state_tense", K.Label: "Tense"}]},
            ],
            K.SoundObjectList: [
                tempo_sound("music_calm", "silence_8s"),
                tempo_sound("music_tense", "music_a440"),
                # Calm or tense by the music state; any change waits for the next bar line, without fades. The
                # switch's default is read only by select containers and switch proxies: a switch the game sets has
                # no value until it is set, so calm is the entry for any value, listed first to be tried last.
                {K.Id: "music_by_state", K.Label: "music_by_state", K.Type: K.TypeMusicSwitch,
                 K.Settings: {K.Bus: "bus_tone", K.SwitchList: ["switch_music_state"],
                              K.Children: [{K.Id: "music_calm"}, {K.Id: "music_tense"}],
                              K.MusicEntries: [entry("music_calm", K.AnyValue), entry("music_tense", "state_tense")],
                              K.MusicRules: [{K.Settings: {
                                  K.Source: {K.MusicTarget: K.AnyValue, K.RuleSyncKind: K.ExitNextBar},
                                  K.RuleDestination: {K.MusicTarget: K.AnyValue}}}]}},
            ] + playlist_sounds,
            K.ActionList: [
                {K.Id: "play_music", K.Label: "play_music", K.Type: K.TypeAction,
                 K.ActionEntries: [{K.Id: "play_music_1", K.EntryKind: K.EntryPlay,
                                    K.Param: {K.EntryTarget: "music_by_state"}}]},
            ] + playlist_actions,
        },
    ]


def render(bank):
    return json.dumps(bank, indent="\t", ensure_ascii=False) + "\n"


def banks(broken_curve=False):
    return {"setup.aumbrabnk": render(setup_bank(broken_curve)), "footsteps.aumbrabnk": render(footsteps_bank()),
            "demo.aumbrabnk": render(demo_bank()), "containers_demo.aumbrabnk": render(containers_demo_bank()),
            "music_demo.aumbrabnk": render(music_demo_bank())}


def media_files():
    return {os.path.join("media", "tone_a440.wav"): tone_wav(), os.path.join("media", "click.wav"): click_wav(),
            os.path.join("media", "tone_a220.wav"): tone_of(220), os.path.join("media", "impulse.wav"): impulse_wav(),
            **{os.path.join("media", playlist_tone_file(hertz) + ".wav"): tone_of(hertz, PLAYLIST_TONE_SECONDS)
               for hertz in PLAYLIST_TONES},
            os.path.join("media", "silence_8s.wav"): silence_wav()}


def main(arguments):
    if arguments[:1] == ["--check"]:
        folder = arguments[1] if len(arguments) > 1 else CONTENT
        stale = []
        for name, text in banks().items():
            path = os.path.join(folder, name)
            if not os.path.exists(path) or open(path, encoding="utf-8").read() != text:
                stale.append(path)
        for name, data in media_files().items():
            path = os.path.join(folder, name)
            if not os.path.exists(path) or open(path, "rb").read() != data:
                stale.append(path)
        for path in stale:
            print("%s differs from what %s writes" % (path, os.path.basename(__file__)), file=sys.stderr)
        return 1 if stale else 0
    broken = arguments[:1] == ["--broken-curve"]
    if broken:
        arguments = arguments[1:]
    if len(arguments) > 1 or (arguments and arguments[0].startswith("-")):
        print(__doc__, file=sys.stderr)
        return 2
    folder = arguments[0] if arguments else CONTENT
    os.makedirs(folder, exist_ok=True)
    for name, text in banks(broken).items():
        with open(os.path.join(folder, name), "w", encoding="utf-8") as out:
            out.write(text)
    os.makedirs(os.path.join(folder, "media"), exist_ok=True)
    for name, data in media_files().items():
        with open(os.path.join(folder, name), "wb") as out:
            out.write(data)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
