// Playlists: the selectors' serving orders (sequences, out and back, rotations, shuffles, weighted draws with the
// no-repeat window), their replay bookkeeping and hand-over, and the playlist containers through the offline scene
// with leaf sounds: passes and loop counts, the crossfade and gap schedules, the fixed schedule, the exit-loop
// request, the tag filter and a selector shared on the emitter. The rendered samples of a crossfade are checked
// with numpy by the program's own test.

#include "ContainerTestSupport.h"
#include "control/PlaylistSelector.h"
#include "objects/PlaylistContainer.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>

namespace aumbra::test
{
	using namespace containertest;

	namespace
	{
		std::string ChildList(int Count, const std::vector<double>& Weights = {})
		{
			std::vector<std::string> Children;
			for (int Index = 0; Index < Count; ++Index)
			{
				Members Child = {{KeyText::Id, Str("c" + std::to_string(Index))}};
				if (size_t(Index) < Weights.size())
				{
					Child.push_back({KeyText::Weight, Num(Weights[size_t(Index)])});
				}
				Children.push_back(Obj(Child));
			}
			return Arr(Children);
		}

		PlaylistSelectorPtr MakeSelector(const char* Type, int Count, Members More, const std::vector<double>& Weights = {})
		{
			More.push_back({KeyText::Children, ChildList(Count, Weights)});
			const PropertyValue Settings = ParseSettings(Obj(More));
			return CreatePlaylistSelector(HashName(Type), &Settings);
		}

		// The child positions of the next Count ids served.
		std::vector<int> Serve(PlaylistSelector& Selector, int Count)
		{
			std::vector<int> Positions;
			for (int Index = 0; Index < Count; ++Index)
			{
				uint32_t Id = 0;
				int32_t Position = -1;
				EXPECT_EQ(Selector.Next(Id), 0u);
				EXPECT_EQ(Selector.FindChildIndex(Id, Position), 0u);
				Positions.push_back(Position);
			}
			return Positions;
		}

		Members Step(const char* Mode, bool bRandomStart = false)
		{
			return {{KeyText::RandomStart, bRandomStart ? "1" : "0"}, {KeyText::PlaylistOrder, Str(Mode)}};
		}

		// Whether Positions are whole cycles of rotations of 0..Count-1.
		bool AreRotations(const std::vector<int>& Positions, int Count, std::set<int>* OutStarts = nullptr)
		{
			for (size_t Cycle = 0; Cycle + size_t(Count) <= Positions.size(); Cycle += size_t(Count))
			{
				for (int Index = 1; Index < Count; ++Index)
				{
					if (Positions[Cycle + size_t(Index)] != (Positions[Cycle] + Index) % Count)
					{
						return false;
					}
				}
				if (OutStarts)
				{
					OutStarts->insert(Positions[Cycle]);
				}
			}
			return true;
		}
	} // namespace

	TEST(PlaylistSelectorTest, StepOrdersGoStraightOutAndBackOrRotate)
	{
		EngineScope Engine;
		SeedSelectorRandom(11);
		struct Case
		{
			const char* Mode;
			int Children;
			std::vector<int> Expected;
		};
		const Case Cases[] = {
		    {KeyText::OrderPingPong, 3, {0, 1, 2, 1, 0, 1, 2, 1, 0, 1, 2, 1, 0}},
		    {KeyText::OrderPingPong, 2, {0, 1, 0, 1, 0, 1, 0}},
		    {KeyText::OrderPingPong, 1, {0, 0, 0}},
		    {KeyText::OrderDefault, 3, {0, 1, 2, 0, 1, 2, 0}},
		};
		for (const Case& Each : Cases)
		{
			const PlaylistSelectorPtr Selector = MakeSelector(KeyText::TypePlaylistSequence, Each.Children, Step(Each.Mode));
			ASSERT_TRUE(Selector) << Each.Mode;
			EXPECT_EQ(Serve(*Selector, int(Each.Expected.size())), Each.Expected) << Each.Mode << " " << Each.Children;
		}

		// A random start keeps its rotation; the random mode starts every cycle anew.
		const PlaylistSelectorPtr Rotated = MakeSelector(KeyText::TypePlaylistSequence, 5, Step(KeyText::OrderDefault, true));
		ASSERT_TRUE(Rotated);
		const std::vector<int> Kept = Serve(*Rotated, 20);
		std::set<int> KeptStarts;
		EXPECT_TRUE(AreRotations(Kept, 5, &KeptStarts));
		EXPECT_EQ(KeptStarts.size(), 1u);
		const PlaylistSelectorPtr Fresh = MakeSelector(KeyText::TypePlaylistSequence, 5, Step(KeyText::TypePlaylistRandom));
		ASSERT_TRUE(Fresh);
		std::set<int> FreshStarts;
		EXPECT_TRUE(AreRotations(Serve(*Fresh, 100), 5, &FreshStarts));
		EXPECT_GT(FreshStarts.size(), 1u);
	}

	TEST(PlaylistSelectorTest, ShufflesRepeatUnlessReshuffledEveryCycle)
	{
		EngineScope Engine;
		SeedSelectorRandom(5);
		const PlaylistSelectorPtr Kept = MakeSelector(KeyText::TypePlaylistRandom, 6,
		                                              {{KeyText::PlaylistSelectorKind, Str(KeyText::SelectorShuffle)}, {KeyText::Reshuffle, "0"}});
		const PlaylistSelectorPtr Again = MakeSelector(KeyText::TypePlaylistRandom, 6,
		                                               {{KeyText::PlaylistSelectorKind, Str(KeyText::SelectorShuffle)}, {KeyText::Reshuffle, "1"}});
		const PlaylistSelectorPtr One = MakeSelector(KeyText::TypePlaylistRandom, 1,
		                                             {{KeyText::PlaylistSelectorKind, Str(KeyText::SelectorShuffle)}, {KeyText::Reshuffle, "1"}});
		ASSERT_TRUE(Kept && Again && One);
		const auto Cycles = [](PlaylistSelector& Selector)
		{
			std::set<std::vector<int>> Orders;
			for (int Cycle = 0; Cycle < 8; ++Cycle)
			{
				std::vector<int> Order = Serve(Selector, 6);
				EXPECT_EQ(std::set<int>(Order.begin(), Order.end()).size(), 6u) << "every child once per cycle";
				Orders.insert(Order);
			}
			return Orders.size();
		};
		EXPECT_EQ(Cycles(*Kept), 1u);
		EXPECT_GT(Cycles(*Again), 1u);
		EXPECT_EQ(Serve(*One, 4), (std::vector<int>{0, 0, 0, 0}));
	}

	TEST(PlaylistSelectorTest, WeightedDrawsSkipTheRecentPicksAndNeverDrawWeightZero)
	{
		EngineScope Engine;
		SeedSelectorRandom(3);
		const Members Weighted = {{KeyText::PlaylistSelectorKind, Str(KeyText::SelectorWeighted)}, {KeyText::AvoidRepeats, "2"}};
		const PlaylistSelectorPtr Even = MakeSelector(KeyText::TypePlaylistRandom, 3, Weighted, {1, 1, 1});
		ASSERT_TRUE(Even);
		const std::vector<int> Picks = Serve(*Even, 10000);
		int Repeats = 0;
		for (size_t Index = 2; Index < Picks.size(); ++Index)
		{
			Repeats += Picks[Index] == Picks[Index - 1] || Picks[Index] == Picks[Index - 2] ? 1 : 0;
		}
		EXPECT_EQ(Repeats, 0);

		// With one child of weight 0 and a window of 1, the second draw of the first order fails; the order keeps
		// its one pick and serves it forever.
		const Members WindowOne = {{KeyText::PlaylistSelectorKind, Str(KeyText::SelectorWeighted)}, {KeyText::AvoidRepeats, "1"}};
		const PlaylistSelectorPtr Built = MakeSelector(KeyText::TypePlaylistRandom, 2, WindowOne, {0, 4});
		const PlaylistSelectorPtr Lopsided = MakeSelector(KeyText::TypePlaylistRandom, 2, WindowOne, {0, 4});
		ASSERT_TRUE(Built && Lopsided);
		EXPECT_EQ(Built->BuildOrder(), SelectorResult::DrawFailed);
		EXPECT_EQ(Built->GetOrder(), (std::vector<int32_t>{1}));
		EXPECT_EQ(Serve(*Lopsided, 50), std::vector<int>(50, 1));

		// Fractions are dropped and a negative weight counts as 0; a child without a weight is left out.
		const PlaylistSelectorPtr Odd = MakeSelector(KeyText::TypePlaylistRandom, 3, Weighted, {2.9, -4});
		ASSERT_TRUE(Odd);
		ASSERT_EQ(Odd->GetChildren().size(), 2u);
		EXPECT_EQ(Odd->GetChildren()[0]->Weight, 2u);
		EXPECT_EQ(Odd->GetChildren()[1]->Weight, 0u);
		EXPECT_EQ(dynamic_cast<WeightedRandomSelector&>(*Odd).GetWindow(), 1) << "the window is at most children - 1";
	}

	TEST(PlaylistSelectorTest, ReleaseAndRequeueKeepTheServedIdsInOrder)
	{
		EngineScope Engine;
		const PlaylistSelectorPtr Selector = MakeSelector(KeyText::TypePlaylistSequence, 2, Step(KeyText::OrderDefault));
		ASSERT_TRUE(Selector);
		EXPECT_EQ(Serve(*Selector, 3), (std::vector<int>{0, 1, 0}));
		// c0 was served twice: releasing it removes the older entry, so c1 then c0 remain.
		EXPECT_EQ(Selector->Release(HashName("c0")), 0u);
		EXPECT_EQ(Selector->GetServed(), (std::deque<uint32_t>{HashName("c1"), HashName("c0")}));
		EXPECT_EQ(Selector->Release(HashName("c7")), SelectorResult::NotServed);
		EXPECT_EQ(Selector->GetServed().size(), 2u);
		Selector->Requeue();
		EXPECT_TRUE(Selector->GetServed().empty());
		// The served ids first, in their order, then the order goes on where it was.
		EXPECT_EQ(Serve(*Selector, 4), (std::vector<int>{1, 0, 1, 0}));
	}

	TEST(PlaylistSelectorTest, FactoryRefusesUnknownKindsAndMissingSettings)
	{
		EngineScope Engine;
		const Members Shuffle = {{KeyText::PlaylistSelectorKind, Str(KeyText::SelectorShuffle)}, {KeyText::Reshuffle, "0"}};
		EXPECT_TRUE(MakeSelector(KeyText::TypePlaylistRandom, 2, Shuffle));
		EXPECT_FALSE(MakeSelector(KeyText::TypePlaylistRandom, 2, {{KeyText::Reshuffle, "0"}})) << "no selector kind";
		EXPECT_FALSE(MakeSelector(KeyText::TypePlaylistRandom, 2, {{KeyText::PlaylistSelectorKind, Str(KeyText::SelectorShuffle)}}))
		    << "no reshuffle flag";
		EXPECT_FALSE(MakeSelector(KeyText::TypeSequenceContainer, 2, Shuffle)) << "not a playlist type";
		EXPECT_FALSE(MakeSelector(KeyText::TypePlaylistSequence, 2, {{KeyText::RandomStart, "0"}})) << "no order mode";
		EXPECT_FALSE(MakeSelector(KeyText::TypePlaylistRandom, 2,
		                          {{KeyText::PlaylistSelectorKind, Str(KeyText::SelectorWeighted)}}))
		    << "no window";
		const PropertyValue NotAnArray = ParseSettings(Obj({{KeyText::RandomStart, "0"}, {KeyText::PlaylistOrder, Str(KeyText::OrderDefault)},
		                                                   {KeyText::Children, Obj({})}}));
		EXPECT_FALSE(CreatePlaylistSelector(Key::TypePlaylistSequence, &NotAnArray));
		EXPECT_FALSE(CreatePlaylistSelector(Key::TypePlaylistSequence, nullptr));
	}

	TEST(PlaylistSelectorTest, TakenOverOrdersNeverNameChildrenOutsideTheList)
	{
		EngineScope Engine;
		const PlaylistSelectorPtr Wide = MakeSelector(KeyText::TypePlaylistSequence, 5, Step(KeyText::OrderPingPong));
		const PlaylistSelectorPtr Narrow = MakeSelector(KeyText::TypePlaylistSequence, 2, Step(KeyText::OrderPingPong));
		const PlaylistSelectorPtr Other = MakeSelector(KeyText::TypePlaylistSequence, 2, Step(KeyText::OrderDefault));
		ASSERT_TRUE(Wide && Narrow && Other);
		// The wide one has served 0, 1, 2 of 0 1 2 3 4 3 2 1 0; the narrow one keeps 0 1 1 0 and its place.
		Serve(*Wide, 3);
		EXPECT_EQ(Narrow->CopyState(Wide), 0u);
		EXPECT_EQ(Narrow->GetOrder(), (std::vector<int32_t>{0, 1, 1, 0}));
		EXPECT_EQ(Serve(*Narrow, 2), (std::vector<int>{1, 0}));
		EXPECT_EQ(Narrow->CopyState(nullptr), SelectorResult::NoOther);
		// Another mode takes nothing over.
		EXPECT_EQ(Other->CopyState(Wide), 0u);
		EXPECT_FALSE(Other->IsOrderBuilt());

		// An order with no entry left is built again at the next draw.
		const PlaylistSelectorPtr Far = MakeSelector(KeyText::TypePlaylistSequence, 5, Step(KeyText::OrderDefault));
		const PlaylistSelectorPtr Near = MakeSelector(KeyText::TypePlaylistSequence, 2, Step(KeyText::OrderDefault));
		ASSERT_TRUE(Far && Near);
		Serve(*Far, 4);
		std::vector<int32_t> Beyond = Far->GetOrder();
		Near->CopyState(Far);
		EXPECT_EQ(Near->GetOrder(), (std::vector<int32_t>{0, 1}));
		EXPECT_EQ(Serve(*Near, 3), (std::vector<int>{0, 1, 0})) << "position 3 of 5 lay past the kept entries";

		const Members Weighted = {{KeyText::PlaylistSelectorKind, Str(KeyText::SelectorWeighted)}, {KeyText::AvoidRepeats, "1"}};
		const PlaylistSelectorPtr Heavy = MakeSelector(KeyText::TypePlaylistRandom, 6, Weighted, {1, 1, 1, 1, 1, 1});
		const PlaylistSelectorPtr Light = MakeSelector(KeyText::TypePlaylistRandom, 2, Weighted, {1, 1});
		ASSERT_TRUE(Heavy && Light);
		Serve(*Heavy, 4);
		Light->CopyState(Heavy);
		for (const int Position : Serve(*Light, 40))
		{
			EXPECT_LT(Position, 2);
		}
	}

	// ---- The playlist containers ----

	namespace
	{
		struct Started
		{
			int64_t Start = 0;
			int32_t Pass = 0;
			bool bSilence = false;
			uint32_t Id = 0;
		};

		// Renders until the playlist finishes or Updates run out; every item that reached playing, in order, and
		// the most items it held made ahead.
		std::vector<Started> PlayThrough(ContainerRig& Rig, const SoundObjectPtr& Played, int Updates, size_t* OutMostAhead = nullptr)
		{
			std::vector<Started> Seen;
			// Held weakly, so an item's storage outlives it and a later item cannot take its address and pass as seen.
			std::set<std::weak_ptr<PlaylistItem>, std::owner_less<>> Known;
			const auto& List = dynamic_cast<PlaylistContainer&>(*Played);
			for (int Index = 0; Index < Updates && !Played->IsFinished(); ++Index)
			{
				Rig.Render(1);
				if (OutMostAhead)
				{
					*OutMostAhead = std::max(*OutMostAhead, List.GetCreated().size());
				}
				for (const PlaylistItemPtr& Item : List.GetPlaying())
				{
					if (Known.insert(Item).second)
					{
						Seen.push_back({Item->Start, Item->Pass, Item->bSilence, Item->Id});
					}
				}
			}
			return Seen;
		}

		std::string Playlist(const std::string& Id, const char* Type, Members Settings)
		{
			if (std::string(Type) == KeyText::TypePlaylistSequence)
			{
				Settings.push_back({KeyText::RandomStart, "0"});
				Settings.push_back({KeyText::PlaylistOrder, Str(KeyText::OrderDefault)});
			}
			return Container(Id, Type, Settings);
		}

		// A sequence playlist of three leaves of one second each.
		std::string Seconds3(const std::string& Id, Members Settings)
		{
			Settings.push_back({KeyText::Children, Ids({"leaf44100", "leaf44100", "leaf44100"})});
			return Playlist(Id, KeyText::TypePlaylistSequence, Settings);
		}

		constexpr const char* Variant = "variant";

		// The same description, once as the queued playlist and once as the step-scheduled variant.
		std::vector<std::string> BothClasses(const std::string& Id, const Members& Settings)
		{
			Members Late = Settings;
			Late.push_back({KeyText::PlaylistMode, Str(KeyText::EffectLate)});
			return {Seconds3(Id, Settings), Seconds3(Id + "_" + Variant, Late)};
		}
	} // namespace

	TEST(PlaylistContainerTest, LoopCountsGivePassesAndTheSchedulesPlaceEveryItem)
	{
		ContainerRig Rig;
		LoadLeafMedia({44100});
		struct Case
		{
			const char* Name;
			Members Settings;
			// Expected starts of the items that play (silences included), or empty for nothing.
			std::vector<int64_t> Starts;
		};
		const Members Crossfade = {{KeyText::TransitionType, Str(KeyText::FadeNameLinear)}, {KeyText::PlaylistGap, "0.5"}};
		const Case Cases[] = {
		    {"two_passes", {{KeyText::LoopCount, "2"}}, {0, 44100, 88200, 132300, 176400, 220500}},
		    {"nothing", {{KeyText::LoopCount, "0"}}, {}},
		    {"one_item", {{KeyText::RepeatMode, Str(KeyText::RepeatOne)}, {KeyText::LoopCount, "5"}}, {0}},
		    // A 0.5 s crossfade: each next item starts 22050 frames before the previous one ends.
		    {"crossfade", {Crossfade[0], Crossfade[1], {KeyText::LoopCount, "1"}}, {0, 22050, 44100}},
		    // A 1 s gap back to back: silence items of 44100 frames between, none after the last.
		    {"gapped", {{KeyText::TransitionType, Str(KeyText::JoinBackToBack)}, {KeyText::PlaylistGap, "1"}, {KeyText::LoopCount, "1"}},
		     {0, 44100, 88200, 132300, 176400}},
		    // Spaced by the gap whatever the items' lengths.
		    {"scheduled", {{KeyText::TransitionType, Str(KeyText::JoinFixedSchedule)}, {KeyText::PlaylistGap, "0.25"}, {KeyText::LoopCount, "1"}},
		     {0, 11025, 22050}},
		};
		std::vector<std::string> Descriptions;
		for (const Case& Each : Cases)
		{
			for (std::string& Made : BothClasses(Each.Name, Each.Settings))
			{
				Descriptions.push_back(std::move(Made));
			}
		}
		TestBank("playlists").List(KeyText::SoundObjectList, Descriptions).Load();
		for (const Case& Each : Cases)
		{
			for (const std::string& Id : {std::string(Each.Name), std::string(Each.Name) + "_" + Variant})
			{
				LeafSound::Made_().clear();
				const SoundObjectPtr Played = Rig.PlayTopLevel(Id);
				ASSERT_TRUE(Played) << Id;
				EXPECT_EQ(Id.ends_with(Variant), dynamic_cast<PlaylistContainerVariant*>(Played.get()) != nullptr) << Id;
				size_t MostAhead = 0;
				const std::vector<Started> Seen = PlayThrough(Rig, Played, 8000, &MostAhead);
				// The step-scheduled variant makes its next item only when it is due.
				EXPECT_LE(MostAhead, Id.ends_with(Variant) ? 1u : 6u) << Id;
				std::vector<int64_t> Starts;
				for (const Started& Item : Seen)
				{
					Starts.push_back(Item.Start);
				}
				EXPECT_EQ(Starts, Each.Starts) << Id;
				EXPECT_TRUE(Played->IsFinished()) << Id;
				if (!Each.Starts.empty())
				{
					EXPECT_EQ(Played->GetLength(), Each.Starts.back() + 44100) << Id;
				}
			}
		}
	}

	TEST(PlaylistContainerTest, CrossfadesAreLinearAndTheLastItemNeverOverlaps)
	{
		ContainerRig Rig;
		LoadLeafMedia({88200});
		TestBank("crossfade")
		    .List(KeyText::SoundObjectList,
		          {Playlist("crossfade", KeyText::TypePlaylistSequence,
		                    {{KeyText::TransitionType, Str(KeyText::FadeNameLinear)}, {KeyText::PlaylistGap, "0.5"}, {KeyText::LoopCount, "2"},
		                     {KeyText::Children, Ids({"leaf88200", "leaf88200", "leaf88200"})}})})
		    .Load();
		const SoundObjectPtr Played = Rig.PlayTopLevel("crossfade");
		ASSERT_TRUE(Played);
		const std::vector<Started> Seen = PlayThrough(Rig, Played, 20000);
		ASSERT_EQ(Seen.size(), 6u);
		ASSERT_EQ(LeafSound::Made_().size(), 6u);
		constexpr size_t Length = 88200;
		constexpr size_t Fade = 22050;
		for (size_t Index = 0; Index < 6; ++Index)
		{
			EXPECT_EQ(Seen[Index].Start, int64_t(Index * (Length - Fade))) << Index;
			EXPECT_EQ(Seen[Index].Pass, int32_t(Index / 3)) << Index;
			// Leaf sounds count their frames from the start of the block they begin in, so a fade in is seen
			// from the item's offset in that block and ends that many frames short of its level; the render of
			// media sounds is checked exactly by the program's test.
			const std::vector<float>& Gains = LeafSound::Made_()[Index]->Gains;
			ASSERT_EQ(Gains.size(), Length) << Index;
			const size_t Shift = size_t(Seen[Index].Start) % Block;
			double Worst = 0.0;
			for (size_t Frame = 0; Frame < Fade; ++Frame)
			{
				const double Rising = double(Frame + 1) / double(Fade);
				if (Index > 0 && Frame + Shift < Fade)
				{
					Worst = std::max(Worst, std::fabs(Gains[Shift + Frame] - Rising));
				}
				if (Index < 5)
				{
					Worst = std::max(Worst, std::fabs(Gains[Length - Fade + Frame] - (1.0 - Rising)));
				}
			}
			EXPECT_LT(Worst, 3e-3) << Index;
		}
		// The last item of the last pass plays out at its full level.
		const std::vector<float>& Last = LeafSound::Made_()[5]->Gains;
		const size_t Settled = Fade + Block;
		EXPECT_TRUE(std::all_of(Last.begin() + Settled, Last.end(), [&](float Gain) { return Gain == Last[Settled]; }));
		EXPECT_GT(Last[Settled], 0.99f);
		EXPECT_EQ(Played->GetLength(), int64_t(5 * (Length - Fade) + Length));
	}

	TEST(PlaylistContainerTest, ExitLoopFinishesTheCurrentPassAndEndlessPlaylistsRunOn)
	{
		ContainerRig Rig;
		LoadLeafMedia({44100});
		TestBank("exits")
		    .List(KeyText::SoundObjectList, {Seconds3("endless", {{KeyText::LoopCount, "-1"}}), Seconds3("four", {{KeyText::LoopCount, "4"}})})
		    .Load();
		for (const char* Id : {"endless", "four"})
		{
			const SoundObjectPtr Played = Rig.PlayTopLevel(Id);
			ASSERT_TRUE(Played);
			// Into the second item of the second pass.
			std::vector<Started> Seen = PlayThrough(Rig, Played, (44100 * 4 + 1000) / int(Block));
			ASSERT_FALSE(Played->IsFinished()) << Id;
			ASSERT_EQ(Seen.size(), 5u) << Id;
			EXPECT_EQ(Played->ExitLoop(), 0u);
			std::vector<Started> After = PlayThrough(Rig, Played, 20000);
			// The item playing at the request is seen again.
			std::erase_if(After, [&](const Started& Item) { return Item.Start <= Seen.back().Start; });
			EXPECT_TRUE(Played->IsFinished()) << Id;
			ASSERT_EQ(After.size(), 1u) << Id << ": only the last item of the current pass follows";
			EXPECT_EQ(After[0].Pass, 1) << Id;
			EXPECT_EQ(After[0].Start, 5 * 44100) << Id;
		}

		// Without an exit request an endless playlist goes on making passes.
		const SoundObjectPtr Endless = Rig.PlayTopLevel("endless");
		ASSERT_TRUE(Endless);
		const std::vector<Started> Seen = PlayThrough(Rig, Endless, 44100 * 10 / int(Block));
		EXPECT_FALSE(Endless->IsFinished());
		EXPECT_GE(Seen.size(), 10u);
		EXPECT_GE(Seen.back().Pass, 3);
	}

	TEST(PlaylistContainerTest, ContinuingInstanceTakesOverItemsCountersAndOrder)
	{
		ContainerRig Rig;
		LoadLeafMedia({44100, 4410});
		TestBank("continued")
		    .List(KeyText::SoundObjectList, {Playlist("continued", KeyText::TypePlaylistSequence,
		                                              {{KeyText::LoopCount, "2"}, {KeyText::Children, Ids({"leaf44100", "leaf4410", "leaf44100"})}})})
		    .Load();
		const SoundObjectPtr Before = Rig.PlayTopLevel("continued");
		ASSERT_TRUE(Before);
		PlayThrough(Rig, Before, 44100 / int(Block) + 10);
		const auto& Old = dynamic_cast<PlaylistContainer&>(*Before);
		ASSERT_EQ(Old.GetPlaying().size(), 1u);
		SoundObjectCreationContext Context;
		Context.TopLevel = 1;
		const SoundObjectPtr After = CreateSoundObject(HashName("continued"), Context);
		ASSERT_TRUE(After);
		ASSERT_EQ(After->InheritPlaybackState(*Rig.Scene, *Before, 0), 0u);
		const auto& New = dynamic_cast<PlaylistContainer&>(*After);
		EXPECT_EQ(New.GetPassesLeft(), Old.GetPassesLeft());
		EXPECT_EQ(New.GetPassCounter(), Old.GetPassCounter());
		EXPECT_EQ(New.GetCreatedCount(), Old.GetCreatedCount());
		const auto Starts = [](const PlaylistContainer& List)
		{
			std::vector<std::pair<uint32_t, int64_t>> All;
			for (const std::vector<PlaylistItemPtr>* Queue : {&List.GetPlaying(), &List.GetQueued(), &List.GetCreated()})
			{
				for (const PlaylistItemPtr& Item : *Queue)
				{
					All.push_back({Item->Id, Item->Start});
				}
			}
			return All;
		};
		EXPECT_EQ(Starts(New), Starts(Old));
		EXPECT_EQ(New.GetPlaying()[0]->Object->GetPosition(), Old.GetPlaying()[0]->Object->GetPosition());
		ASSERT_TRUE(New.GetSelector() && Old.GetSelector());
		EXPECT_EQ(New.GetSelector()->GetOrderPosition(), Old.GetSelector()->GetOrderPosition());
	}

	TEST(PlaylistContainerTest, TagFilterAndSharedSelectors)
	{
		ContainerRig Rig;
		LoadLeafMedia({4410, 44100});
		const std::string Tagged = Arr({Obj({{KeyText::Id, Str("leaf4410")}, {KeyText::ItemTag, Str("night")}})});
		TestBank("tags")
		    .List(KeyText::SoundObjectList,
		          {Playlist("tagged", KeyText::TypePlaylistSequence, {{KeyText::OptionalChildren, "1"}, {KeyText::Children, Tagged}}),
		           Playlist("untagged", KeyText::TypePlaylistSequence, {{KeyText::Children, Tagged}}),
		           // One item per play, the order kept on the emitter: a second play goes on with the next child.
		           Container("shared", KeyText::TypePlaylistSequence,
		                     {{KeyText::RandomStart, "0"}, {KeyText::PlaylistOrder, Str(KeyText::OrderDefault)},
		                      {KeyText::RepeatMode, Str(KeyText::RepeatOne)}, {KeyText::SelectorScope, Str("any_emitter")},
		                      {KeyText::Children, Ids({"leaf4410", "leaf44100", "missing"})}})})
		    .Load();
		const SoundObjectPtr Filtered = Rig.PlayTopLevel("tagged");
		ASSERT_TRUE(Filtered);
		EXPECT_TRUE(PlayThrough(Rig, Filtered, 20).empty());
		EXPECT_TRUE(Filtered->IsFinished()) << "every pick was refused: the pick limit ends it";
		EXPECT_TRUE(dynamic_cast<PlaylistContainer&>(*Filtered).GetSelector()->GetServed().empty()) << "refused picks are handed back";
		Rig.Source->AddTag(HashName("night"));
		const SoundObjectPtr Admitted = Rig.PlayTopLevel("tagged");
		ASSERT_TRUE(Admitted);
		EXPECT_EQ(PlayThrough(Rig, Admitted, 200).size(), 1u);
		const SoundObjectPtr Plain = Rig.PlayTopLevel("untagged");
		ASSERT_TRUE(Plain);
		EXPECT_EQ(PlayThrough(Rig, Plain, 200).size(), 1u);

		// A child that cannot be made is handed back and the next one follows.
		std::vector<uint32_t> Ids;
		for (int Play = 0; Play < 3; ++Play)
		{
			const SoundObjectPtr Shared = Rig.PlayTopLevel("shared");
			ASSERT_TRUE(Shared);
			const std::vector<Started> Seen = PlayThrough(Rig, Shared, 2000);
			ASSERT_EQ(Seen.size(), 1u) << Play;
			Ids.push_back(Seen[0].Id);
		}
		EXPECT_EQ(Ids, (std::vector<uint32_t>{HashName("leaf4410"), HashName("leaf44100"), HashName("leaf4410")}));
		EXPECT_TRUE(Rig.Source->GetSelectorState(HashName("shared")));
	}
} // namespace aumbra::test
