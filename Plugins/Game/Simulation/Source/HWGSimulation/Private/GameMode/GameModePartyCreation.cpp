/*
 * Turns database rows and setup picks into party members for the run, each paired with a visual
 * record that holds its name. The scenario and debug builders append straight to the run's party
 * and to the visual list, which must keep the same order, because the two are matched by index.
 * GetRandomCharacters only proposes characters and changes neither list; a proposal enters the run
 * when AddCharacter queues its command. The gravestone builder splits its data the same way, with
 * the items going to the run and the epitaph to the profile. Random draws advance lasting
 * generators, so their results depend on the draws made before.
 */
#include "GameMode/GameModePartyBuilders.h"

#include "GameDB/DatabaseAccessSupport.h"
#include "GameDB/GameDB.h"
#include "GameMode/GameModeCore.h"
#include "SaveData/RunVisuals.h"
#include "SaveData/SavedProfile.h"
#include "SaveData/ScenarioStatsInterface.h"
#include "Simulation/SimCommandTypes.h"
#include "Simulation/SimContract.h"
#include "Simulation/SimParty.h"
#include "Simulation/SimRows.h"
#include "Simulation/SimRunState.h"
#include "Simulation/Simulation.h"

#include <algorithm>

namespace
{
	// A character's visual record as the builders make it: no death visual, no epitaph yet.
	FCharacterVisual MakeCharacterVisual(const GameDB& Db, const FText& Name, uint32 SafeName)
	{
		FCharacterVisual Visual;
		Visual.Name = Name;
		Visual.SafeName = FCharacterName_ID(int32(SafeName));
		Visual.DeathStatChange = FStatChangeType_ID(Db.GlobalNulls.StatChangeType);
		return Visual;
	}

	FText CharacterNameText(const GameDB& Db, uint32 Row)
	{
		const CharacterNamesRow* Name = FindRow(Db.CharacterNames, Row);
		return Name != nullptr ? ToDatabaseText(Name->Name) : FText::GetEmpty();
	}

	std::vector<uint32> ToTraitWords(const std::vector<int32>& Traits)
	{
		return std::vector<uint32>(Traits.begin(), Traits.end());
	}

	// The visual details row of a look, or null.
	const CharacterVisualDetailsRow* FindLookDetails(const GameDB& Db, uint32 VisualVariant)
	{
		// Two lookups in a row: the variant names its visual row, and that row holds gender,
		// ethnicity and people. A miss at either step gives null.
		const ClassVisualVariantsRow* Variant = FindRow(Db.ClassVisualVariants, VisualVariant);
		return Variant != nullptr ? FindRow(Db.CharacterVisualDetails, uint32(Variant->Visual)) : nullptr;
	}
}

// Status, Effects and Reveals are keys, not row positions: each is matched against the Name column
// of its table, where many rows may share one key. An unknown Type returns before anything is
// appended, so the party and the visual list stay equally long.
void AddScenarioCharacterToParty(const GameDB& Db, std::vector<uint32>& ClassesWithItems,
                                 TArray<FCharacterVisual>& VisualCharacters, FSimRunSaveData& Run, uint32 Type,
                                 uint32 Status, uint32 Effects, uint32 Reveals)
{
	const ScenarioCharacterTypesRow* Character = FindRow(Db.ScenarioCharacterTypes, Type);
	if (Character == nullptr)
	{
		return;
	}
	uint32 Class = 0;
	// The class is added once per character, so two characters of one class list it twice. Without
	// the flag, or for a look without a class, the list stays as it was.
	if (Character->AddCharacterItems && GetVisualVariantClass(Db, uint32(Character->VisualVariant), Class))
	{
		ClassesWithItems.push_back(Class);
	}
	FPartyMember Member = MakePartyMember(Db, uint32(Character->VisualVariant), ToTraitWords(Character->Traits));
	for (const ScenarioCharacterStatusStatsRow& Row : Db.ScenarioCharacterStatusStats)
	{
		// The stat indexes the member's arrays, so it is checked first. The unsigned cast turns a
		// negative stat into a huge number, which the one comparison then rejects too.
		if (uint32(Row.Name) == Status && uint32(Row.Stat) < SimStatCount)
		{
			Member.Stats[Row.Stat] = Row.Value;
			Member.StatMin[Row.Stat] = Row.Min;
			Member.StatMax[Row.Stat] = Row.Max;
		}
	}
	for (const ScenarioStatusEffectsRow& Row : Db.ScenarioStatusEffects)
	{
		if (uint32(Row.Name) != Effects || uint32(Row.StatusEffect) >= Member.StatusEffects.size())
		{
			continue;
		}
		FStatusEffectSlot& Slot = Member.StatusEffects[Row.StatusEffect];
		if (IsPersistentStatusEffect(Db, uint32(Row.StatusEffect)))
		{
			// A persistent effect takes this fixed span and never consults the duration table.
			Slot.DaysRemaining = 10000.0f;
		}
		else
		{
			Slot.DaysRemaining = 0.0f;
			// A timed effect without a duration row gets no time.
			const auto Duration = std::find_if(Db.StatusEffectDurations.begin(), Db.StatusEffectDurations.end(),
			                                   [&](const StatusEffectDurationsRow& D) { return D.Name == Row.StatusEffect; });
			if (Duration != Db.StatusEffectDurations.end())
			{
				// The row's scale stretches or shortens the longest duration: 4 days at a scale of
				// 0.5 give 2 days.
				Slot.DaysRemaining = Duration->DayDurationMax * Row.DurationMaxScale;
			}
		}
		Slot.ChanceValue = 0.0f;
	}
	for (const ScenarioStatRevealsRow& Row : Db.ScenarioStatReveals)
	{
		if (uint32(Row.Name) == Reveals && uint32(Row.Stat) < SimStatCount)
		{
			Member.StatRevealed[Row.Stat] = Row.IsRevealed;
		}
	}
	// Clamps every stat, not only those with a status row, and does so after the loops above, so
	// that the member's final ranges are in place.
	for (uint32 Stat = 0; Stat < SimStatCount; ++Stat)
	{
		Member.Stats[Stat] = Member.ClampStat(Db, Stat, Member.Stats[Stat]).Clamped;
	}
	// Death comes after the clamp, so a health minimum above zero cannot lift the dead member's
	// health again. Without a status row the member keeps the state it was made with.
	if (const ScenarioCharacterStatusesRow* State = FindRow(Db.ScenarioCharacterStatuses, Status))
	{
		if (State->IsDead)
		{
			Member.Stats[SimStatHealth] = 0.0f;
		}
		Member.AbandonState = State->AbandonState;
	}
	// Both lists grow in the same call, so the new name and the new member land on the same index.
	VisualCharacters.push_back(
	    MakeCharacterVisual(Db, CharacterNameText(Db, uint32(Character->DisplayName)), uint32(Character->DisplayName)));
	Run.Characters.push_back(std::move(Member));
}

// Unlike the scenario builder, this one keeps the stat ranges that MakePartyMember set and only
// places the values within them. An unknown character adds nothing to either list.
void AddDebugCharacterToParty(const GameDB& Db, TArray<FCharacterVisual>& VisualCharacters, FSimRunSaveData& Run,
                              uint32 Character, uint32 Status)
{
	const DebugCharactersRow* Row = FindRow(Db.DebugCharacters, Character);
	if (Row == nullptr)
	{
		return;
	}
	FPartyMember Member = MakePartyMember(Db, uint32(Row->VisualVariant), ToTraitWords(Row->Traits));
	for (const DebugCharacterStatusStatsRow& Stat : Db.DebugCharacterStatusStats)
	{
		if (uint32(Stat.Name) == Status && uint32(Stat.Stat) < SimStatCount)
		{
			// Blends between the limits: with a minimum of 20, a maximum of 100 and a ratio of
			// 0.25 the stat becomes 25 + 15 = 40.
			Member.Stats[Stat.Stat] =
			    Member.StatMax[Stat.Stat] * Stat.Ratio + Member.StatMin[Stat.Stat] * (1.0f - Stat.Ratio);
		}
	}
	if (const DebugCharacterStatusRow* State = FindRow(Db.DebugCharacterStatus, Status))
	{
		// Death wins over absence: a row with both flags gets zero health and keeps its abandon
		// state.
		if (State->IsDead)
		{
			Member.Stats[SimStatHealth] = 0.0f;
		}
		else if (State->IsAbsent)
		{
			Member.AbandonState = int32(EAbandonReasons::Despair);
		}
	}
	VisualCharacters.push_back(MakeCharacterVisual(Db, FText::FromString(ToDatabaseString(Row->DisplayName)),
	                                               uint32(Row->SafeName)));
	Run.Characters.push_back(std::move(Member));
}

// Appends one drop to the run and one epitaph to the profile, or nothing at all when bUse is off
// or the row is unknown.
void AddDebugGravestone(const GameDB& Db, FSimRunSaveData& Run, FSavedProfile& Profile, bool bUse, uint32 Gravestone)
{
	const DebugGravestonesRow* Row = FindRow(Db.DebugGravestones, Gravestone);
	if (!bUse || Row == nullptr)
	{
		return;
	}
	FGravestoneDrop Drop;
	Drop.Route = uint32(Row->Route);
	Drop.RouteProgress = Row->RouteProgress;
	for (const DebugGravestoneItemsRow& Item : Db.DebugGravestoneItems)
	{
		// Each matching row becomes its own entry, so an item listed twice is not merged into one
		// count.
		if (uint32(Item.Gravestone) == Gravestone)
		{
			Drop.Items.push_back({uint32(Item.Item), Item.Count});
		}
	}
	GravestoneEpitaph Epitaph;
	Epitaph.CharacterName = FText::FromString(ToDatabaseString(Row->CharacterName));
	Epitaph.Gender = Row->Gender != 0 ? ETextGender::Feminine : ETextGender::Masculine;
	// An epitaph carries either a predefined row or the three text parts; Kind 1 marks the first
	// form, and the other form leaves Kind at its default.
	if (Row->IsEpitaphPredefined)
	{
		Epitaph.Kind = 1;
		Epitaph.PredefinedEpitaph = uint32(Row->PredefinedID);
	}
	else
	{
		Epitaph.Heading = ToDatabaseString(Row->HeadingKey);
		Epitaph.Phrase = ToDatabaseString(Row->PhraseKey);
		Epitaph.Amendment = ToDatabaseString(Row->AmendmentKey);
	}
	Run.Gravestone.push_back(std::move(Drop));
	Profile.GravestoneEpitaphs.push_back(std::move(Epitaph));
}

// The setup screen's calls.

TArray<FCharacterData> FWGGameModeCore::GetRandomCharacters(int32 Count)
{
	// Draws Count proposals one after another. Each one feeds the rules and the taken checks of
	// the next, so the order of the steps in the loop matters.
	TArray<FCharacterData> Result;
	if (Count <= 0 || !Simulation)
	{
		return Result;
	}
	Result.reserve(size_t(Count));
	const GameDB& Db = GetGameDB();
	const FSimRunState& Run = GetRunState();
	const bool bIncludeLocked = GetAllCharacterClassesUnlocked();
	FCharacterChoiceRules Rules;
	BuildCharacterClassChoices(Rules, Db, Run.Characters, Run.ContractConfig);
	const bool bRandomParty = Run.ContractConfig.HasModifier(uint32(EContractModifierType::RandomParty));

	// Looks of the party and of this call's earlier results both count, since the results are not
	// in the run yet.
	const auto LookTaken = [&](uint32 Look) {
		return std::any_of(Run.Characters.begin(), Run.Characters.end(),
		                   [&](const FPartyMember& M) { return M.VisualVariant == Look; }) ||
		       std::any_of(Result.begin(), Result.end(), [&](const FCharacterData& C) {
			       return uint32(C.VisualVariant.GetIndex()) == Look;
		       });
	};
	// Names of party members are kept in the visual records, not in the run, so this check reads
	// Visuals instead.
	const auto NameTaken = [&](int32 Row) {
		return std::any_of(Visuals.Characters.begin(), Visuals.Characters.end(),
		                   [&](const FCharacterVisual& V) { return V.SafeName.GetIndex() == Row; }) ||
		       std::any_of(Result.begin(), Result.end(),
		                   [&](const FCharacterData& C) { return C.SafeName.GetIndex() == Row; });
	};

	while (int32(Result.size()) < Count)
	{
		FCharacterData Character;
		FPartyMember Member;
		constexpr int32 MaxAttempts = 10;
		for (int32 Attempt = 1; Attempt <= MaxAttempts; ++Attempt)
		{
			Member = GenerateRandomCharacter(Rules, Db, CharacterRandom, Run.Scenario, Run.ScenarioTypesComplete,
			                                 Run.CharacterClassesUnlocked, bIncludeLocked);
			// The tenth draw is kept even if its look is taken; otherwise the loop could not end
			// once the looks run out.
			if (Attempt == MaxAttempts || !LookTaken(Member.VisualVariant))
			{
				break;
			}
		}
		// Defaults come first, because FillCharacterData writes only what the member and its rows
		// provide.
		Character = ScenarioStats::DefaultCharacterData();
		FillCharacterData(Db, Member, Character);

		// Reservoir rule in row order over the eligible names; until one is met, the last name of the look's
		// gender stands in.
		const CharacterVisualDetailsRow* Look = FindLookDetails(Db, Member.VisualVariant);
		const int32 Gender = Look != nullptr ? Look->Gender : 0;
		const int32 Ethnicity = Look != nullptr ? Look->Ethnicity : 0;
		const int32 People = Look != nullptr ? Look->People : 0;
		int32 Eligible = 0;
		int32 Pick = 0;
		for (size_t Row = 0; Row < Db.CharacterNames.size(); ++Row)
		{
			const CharacterNamesRow& Name = Db.CharacterNames[Row];
			if (Eligible == 0 && Name.Gender == Gender)
			{
				Pick = int32(Row);
			}
			if (!Name.UseInGenerator || (Name.RequiresGender && Name.Gender != Gender) ||
			    (Name.RequiresEthnicity && Name.Ethnicity != Ethnicity) ||
			    (Name.RequiresPeople && Name.People != People) || NameTaken(int32(Row)))
			{
				continue;
			}
			// With three eligible names the draws succeed with chances 1, 1/2 and 1/3, so each
			// name ends up picked with chance 1/3. Eligible must grow after the draw, as it is the
			// upper bound of an inclusive range.
			if (CharacterRandom.RandomRange(0, Eligible) == 0)
			{
				Pick = int32(Row);
			}
			++Eligible;
		}
		Character.Name = CharacterNameText(Db, uint32(Pick));
		Character.SafeName = FCharacterName_ID(Pick);

		// The next draw's rules now hold this character's class and traits, although the run does
		// not know the character yet.
		Rules.ChosenClasses.insert(uint32(Character.Class.GetIndex()));
		for (const ETraits Trait : Character.Traits)
		{
			Rules.ExcludedTraits.insert(uint32(Trait));
		}
		Result.push_back(Character);
		if (bRandomParty)
		{
			// A random party repeats the first character, name and look included, until Count is
			// reached, which also ends the outer loop.
			while (int32(Result.size()) < Count)
			{
				Result.push_back(Character);
			}
		}
	}
	return Result;
}

// Needs a simulation. The command has room for three traits: missing ones are sent as 0, and a
// fourth or later one is not sent.
void FWGGameModeCore::AddCharacter(const FCharacterData& Character)
{
	FSimCommand Command;
	Command.Type = uint32(ESimCommandType::AddCharacter);
	Command.A = uint32(Character.VisualVariant.GetIndex());
	uint32* const TraitWords[] = {&Command.B, &Command.C, &Command.D};
	for (size_t I = 0; I < 3; ++I)
	{
		*TraitWords[I] = I < Character.Traits.size() ? uint32(Character.Traits[I]) : 0u;
	}
	// The record joins only with the member: a refused command (a full party, an unknown look) must not shift the
	// names onto the wrong members.
	const size_t PartyBefore = GetRunState().Characters.size();
	// Must be read before queueing. While the simulation is busy the party size cannot yet show
	// whether the command was accepted, so the record is added at once; otherwise only a grown
	// party adds it.
	const bool bDeferred = Simulation->IsBusy();
	QueueSimCommand(Command);
	if (bDeferred || GetRunState().Characters.size() > PartyBefore)
	{
		Visuals.Characters.push_back(
		    MakeCharacterVisual(GetGameDB(), Character.Name, uint32(Character.SafeName.GetIndex())));
	}
}

// FillCharacterData asks for every status effect in the table, so the blank member gets one slot
// per row. Without a simulation the result is the plain defaults.
FCharacterData FWGGameModeCore::GenerateNotPresentCharacter() const
{
	FPartyMember Blank;
	Blank.StatusEffects.resize(HasSimulation() ? GetGameDB().StatusEffects.size() : 0);
	Blank.AbandonState = int32(EAbandonReasons::NotPresent);
	FCharacterData Character = ScenarioStats::DefaultCharacterData();
	if (HasSimulation())
	{
		FillCharacterData(GetGameDB(), Blank, Character);
	}
	return Character;
}

namespace
{
	// The trait draw's own generator: one for the process, from a fixed seed, never re-seeded.
	FSimRandom& TraitDrawRandom()
	{
		static FSimRandom Random(20201u);
		return Random;
	}
}

// Shuffles the traits, moves the costly ones forward, then takes whatever the budget allows in
// repeated passes. The result may hold fewer than TraitsNum traits.
TArray<ETraits> FWGGameModeCore::GenerateRandomTraitsAccordingToPointsSum(int32 PointRestSum, int32 TraitsNum) const
{
	TArray<ETraits> Result;
	if (TraitsNum <= 0 || !HasSimulation())
	{
		return Result;
	}
	const GameDB& Db = GetGameDB();
	std::vector<uint32> Order(Db.TraitSettings.size());
	for (uint32 I = 0; I < Order.size(); ++I)
	{
		Order[I] = I;
	}
	for (size_t I = 0; I + 1 < Order.size(); ++I)
	{
		const int32 Offset = TraitDrawRandom().RandomRange(0, int32(Order.size() - 1 - I));
		if (Offset != 0)
		{
			std::swap(Order[I], Order[I + size_t(Offset)]);
		}
	}
	const auto Cost = [&](uint32 Row) { return Db.TraitSettings[Row].TraitCost; };
	// Traits that cost points go before those that give them, otherwise in the shuffled order.
	for (size_t I = 1; I < Order.size(); ++I)
	{
		// Costly traits have a negative TraitCost. Costs of +2, -1, -3 become -1, -3, +2. A trait
		// of cost 0 is not passed, so +2, 0, -1 stays as it is.
		for (size_t J = I; J > 0 && Cost(Order[J]) < 0 && Cost(Order[J - 1]) > 0; --J)
		{
			std::swap(Order[J], Order[J - 1]);
		}
	}
	// Reads the table in one direction, from a taken trait to the candidate. A pair that must be
	// barred in either order needs a row each way.
	const auto Excluded = [&](int32 Trait) {
		return std::any_of(Result.begin(), Result.end(), [&](ETraits Taken) {
			return std::any_of(Db.TraitExclusions.begin(), Db.TraitExclusions.end(), [&](const TraitExclusionsRow& X) {
				return X.Name == int32(Taken) && X.Excludes == Trait;
			});
		});
	};
	int32 Budget = PointRestSum;
	while (int32(Result.size()) < TraitsNum)
	{
		bool bTookAny = false;
		// Later passes matter because a trait that gives points can pay for one skipped before it.
		// With a budget of 0 and costs of -2 and +3, the first pass takes only +3 and the second
		// then affords -2, leaving 1.
		for (const uint32 Row : Order)
		{
			if (int32(Result.size()) >= TraitsNum)
			{
				break;
			}
			const TraitSettingsRow& Trait = Db.TraitSettings[Row];
			if (Trait.IsStartup && Budget + Trait.TraitCost >= 0 && !Excluded(Trait.Name))
			{
				Result.push_back(ETraits(Trait.Name));
				Budget += Trait.TraitCost;
				bTookAny = true;
			}
		}
		// A pass that takes nothing leaves nothing for the next one either.
		if (!bTookAny)
		{
			break;
		}
	}
	return Result;
}
