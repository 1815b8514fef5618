// Gravestones in the save text and the shared gravestone document.

#include "SaveData/SaveGravestones.h"

#include "GameDB/GameDB.h"
#include "GameDB/GameDBEnums.h"
#include "Internationalization/StringTable.h"
#include "Logging/LogMacros.h"
#include "SaveData/SaveDataFields.h"
#include "Simulation/SimRows.h"
#include "Simulation/SimRunState.h"

#include <algorithm>
#include <limits>

namespace
{
	// Indexed by the value of ETextGender, both when writing and when reading, so the order must
	// follow that enum.
	const char* const GenderNames[] = {"Masculine", "Feminine", "Neuter"};

	struct FGenderEncoding
	{
		using FType = ETextGender;
		static void Write(FSaveWriteContext&, ETextGender Gender, FSaveJsonValue& Out)
		{
			// The unsigned cast turns a negative value into a large one, so one comparison guards
			// both ends of the array. The string is referenced and not copied, which works because
			// these literals live as long as the program.
			const uint32 Value = uint32(Gender);
			Out.SetString(rapidjson::StringRef(Value < 3 ? GenderNames[Value] : "<Unknown ETextGender>"));
		}
		/** The game's own "Male" and "Female" exactly, else the engine's names in any ASCII case. */
		static bool Read(FSaveReadContext&, const FSaveJsonValue& In, ETextGender& Out)
		{
			if (!In.IsString())
			{
				return false;
			}
			int32 Game = 0;
			// The game's names are tried before the engine's. Any name it knows other than Male
			// becomes Feminine; Neuter can come only from the loop below.
			if (EGenderFromString(In.GetString(), Game))
			{
				Out = EGender(Game) == EGender::Male ? ETextGender::Masculine : ETextGender::Feminine;
				return true;
			}
			for (uint32 Value = 0; Value < 3; ++Value)
			{
				// Stricmp stops at the first NUL, so the lengths are compared as well: "Neuter"
				// followed by a NUL and more text would otherwise match.
				if (FCString::Stricmp(In.GetString(), GenderNames[Value]) == 0 &&
				    std::strlen(GenderNames[Value]) == In.GetStringLength())
				{
					Out = ETextGender(Value);
					return true;
				}
			}
			return false;
		}
	};

	// Keeps just the string as displayed. What is read back is culture invariant, so a name stays
	// as it was written whatever language the reader plays in.
	struct FDisplayTextEncoding
	{
		using FType = FText;
		static void Write(FSaveWriteContext& Context, const FText& Text, FSaveJsonValue& Out)
		{
			Out = SaveCopiedText(Text.ToString().View(), Context.Allocator);
		}
		static bool Read(FSaveReadContext&, const FSaveJsonValue& In, FText& Out)
		{
			FString Text;
			if (!ReadJsonString(In, Text))
			{
				return false;
			}
			Out = FText::AsCultureInvariant(Text);
			return true;
		}
	};

	/** A count saved as a u32 number; a larger one than the field holds reads as the most it holds. */
	struct FCountEncoding
	{
		using FType = int32;
		// A negative count is written as 0; cast directly, -1 would become 4294967295 and read
		// back as the largest count.
		static void Write(FSaveWriteContext&, int32 Count, FSaveJsonValue& Out) { Out.SetUint(uint32(std::max(Count, 0))); }
		static bool Read(FSaveReadContext&, const FSaveJsonValue& In, int32& Out)
		{
			if (!IsSaveU32(In))
			{
				return false;
			}
			// The minimum is taken while the number is still unsigned, so 3000000000 reads as
			// 2147483647 instead of a negative count.
			Out = int32(std::min<uint32>(In.GetUint(), uint32(std::numeric_limits<int32>::max())));
			return true;
		}
	};

	// One table drives both directions: FItemsEncoding writes and reads an item through these same
	// two fields, so a change here alters the saved format and its reader together.
	constexpr TSaveField<FGravestoneItem> ItemFields[] = {
		SaveField<&FGravestoneItem::ItemKind, TSaveRowName<&GameDB::Items>>(ESaveKey::ItemKind, ESaveWhen::Always,
		                                                                    ESaveOnBad::Stop, true),
		SaveField<&FGravestoneItem::ItemCount, FCountEncoding>(ESaveKey::ItemCount, ESaveWhen::Always,
		                                                       ESaveOnBad::Stop, true),
	};

	struct FItemsEncoding
	{
		using FType = std::vector<FGravestoneItem>;
		// An empty list is still written, as an empty array.
		static void Write(FSaveWriteContext& Context, const FType& Items, FSaveJsonValue& Out)
		{
			Out.SetArray();
			for (const FGravestoneItem& Item : Items)
			{
				FSaveJsonValue Object(rapidjson::kObjectType);
				WriteSaveFields(Context, Item, SaveFields(ItemFields), Object);
				// PushBack moves the value out of Object, so each item needs a fresh one.
				Out.PushBack(Object, Context.Allocator);
			}
		}
		/** Missing, null, no array or empty: no items. Otherwise every element must read. */
		static bool Read(FSaveReadContext& Context, const FSaveJsonValue& In, FType& Out)
		{
			// Cleared before the type is looked at, so the lenient cases leave no items from an
			// earlier read.
			Out.clear();
			if (!In.IsArray())
			{
				return true;
			}
			for (rapidjson::SizeType Index = 0; Index < In.Size(); ++Index)
			{
				// Puts the element's index on the path while it is read, so that a report from
				// inside names the item it concerns.
				FSaveElementScope Scope(Context.Path, Index);
				FGravestoneItem Item;
				if (!In[Index].IsObject() || !ReadSaveFields(Context, In[Index], Item, SaveFields(ItemFields)))
				{
					// Out keeps the items read before the bad one, so the caller must not use it
					// after a failure.
					return false;
				}
				Out.push_back(Item);
			}
			return true;
		}
	};

	/** One gravestone as the table sees it: its two halves. */
	struct FGravestoneView
	{
		// The pointers own nothing and must outlive the view. They are mutable because the reader
		// fills the two halves through the same view that the writer reads from.
		FGravestoneDrop* Placement;
		GravestoneEpitaph* Epitaph;
	};

	// Kind 0 means three custom texts and kind 1 a predefined epitaph. These two tests decide
	// which of the members is written, so a gravestone carries one form or the other, and with a
	// different kind neither.
	bool IsCustom(const FGravestoneView& View)
	{
		return View.Epitaph->Kind == 0;
	}
	bool IsPredefined(const FGravestoneView& View)
	{
		return View.Epitaph->Kind == 1;
	}

	// Positions matter: EGravestoneField names them, and ReadGravestoneWith takes slices by those
	// names. The conditions in WrittenIf concern writing; on reading, the choice between custom
	// and predefined is made by hand in that method.
	constexpr TSaveField<FGravestoneView> GravestoneFields[] = {
		SaveFieldVia<&FGravestoneView::Epitaph, &GravestoneEpitaph::CharacterName, FDisplayTextEncoding>(
			ESaveKey::CharacterName, ESaveWhen::Always, ESaveOnBad::Stop, true),
		SaveFieldVia<&FGravestoneView::Epitaph, &GravestoneEpitaph::Gender, FGenderEncoding>(
			ESaveKey::Gender, ESaveWhen::Always, ESaveOnBad::Stop, true),
		WrittenIf(SaveFieldVia<&FGravestoneView::Epitaph, &GravestoneEpitaph::Heading, FSaveText>(ESaveKey::Heading,
		                                                                                          ESaveWhen::Always),
		          &IsCustom),
		WrittenIf(SaveFieldVia<&FGravestoneView::Epitaph, &GravestoneEpitaph::Phrase, FSaveText>(ESaveKey::Phrase,
		                                                                                         ESaveWhen::Always),
		          &IsCustom),
		WrittenIf(SaveFieldVia<&FGravestoneView::Epitaph, &GravestoneEpitaph::Amendment, FSaveText>(
					  ESaveKey::Amendment, ESaveWhen::Always),
		          &IsCustom),
		WrittenIf(SaveFieldVia<&FGravestoneView::Epitaph, &GravestoneEpitaph::PredefinedEpitaph,
		                       TSaveRowName<&GameDB::PredefinedEpitaphs>>(ESaveKey::Predefined, ESaveWhen::Always,
		                                                                  ESaveOnBad::Stop, true),
		          &IsPredefined),
		SaveFieldVia<&FGravestoneView::Placement, &FGravestoneDrop::Route, TSaveRowName<&GameDB::Routes>>(
			ESaveKey::Route, ESaveWhen::Always, ESaveOnBad::Stop, true),
		SaveFieldVia<&FGravestoneView::Placement, &FGravestoneDrop::RouteProgress, FSaveFloat>(
			ESaveKey::RouteProgress, ESaveWhen::Always, ESaveOnBad::Stop, true),
		SaveFieldVia<&FGravestoneView::Placement, &FGravestoneDrop::Items, FItemsEncoding>(ESaveKey::Items,
		                                                                                  ESaveWhen::Always),
	};
	// Must follow the order of GravestoneFields. Heading, Phrase and Amendment have to stay
	// adjacent because the reader reaches them as HeadingField plus 0, 1 or 2. RouteField starts
	// the tail that is read to the end, so the progress and items after it need no names.
	enum EGravestoneField : size_t
	{
		CharacterNameField,
		GenderField,
		HeadingField,
		PhraseField,
		AmendmentField,
		PredefinedField,
		RouteField,
	};

	/** The epitaph tables as registered when a read begins: a list of gravestones looks in them again and again. */
	struct FEpitaphTables
	{
		// Shared ownership keeps a table alive for the whole read, even if the registry lets go of
		// it meanwhile. A table that isn't registered is null here, and HasStringTableKey then
		// finds no key in it.
		std::shared_ptr<const FStringTable> Heading;
		std::shared_ptr<const FStringTable> Phrase;
		std::shared_ptr<const FStringTable> Amendment;
		std::shared_ptr<const FStringTable> Predefined;

		static FEpitaphTables Find()
		{
			// The tables' names, made once.
			static const FName Heading("ST_Epitaph_Heading");
			static const FName Phrase("ST_Epitaph_Phrase");
			static const FName Amendment("ST_Epitaph_Amendment");
			static const FName Predefined("ST_Epitaph_Predefined");
			const FStringTableRegistry& Registry = FStringTableRegistry::Get();
			return {Registry.FindStringTable(Heading), Registry.FindStringTable(Phrase),
			        Registry.FindStringTable(Amendment), Registry.FindStringTable(Predefined)};
		}
	};

	/** As the registry's FindEntry: false when the table or the key is missing. */
	bool HasStringTableKey(const std::shared_ptr<const FStringTable>& Table, const FString& Key)
	{
		// FindEntry needs somewhere to put the text; only whether it was found matters here.
		FString Unused;
		return Table != nullptr && Table->FindEntry(Key, Unused);
	}

	// The codes separate input of the wrong shape (4) from input that is well formed but needs a
	// newer version or texts this game does not have (3).
	constexpr int32 ReadOk = 0;
	constexpr int32 ReadNewerOrUnknownTexts = 3;
	constexpr int32 ReadMalformed = 4;
}

void WriteGravestoneJson(FSaveWriteContext& Context, FSaveJsonValue& Object, const FGravestoneDrop& Placement,
                         const GravestoneEpitaph& Epitaph)
{
	// The casts are needed only because the view's pointers are mutable for the reader. Nothing on
	// the writing path may change the gravestone through them.
	const FGravestoneView View{const_cast<FGravestoneDrop*>(&Placement), const_cast<GravestoneEpitaph*>(&Epitaph)};
	WriteSaveFields(Context, View, SaveFields(GravestoneFields), Object);
}

namespace
{
	// The tables come from the caller so that a list looks them up once and not per gravestone.
	// Both outputs are reset first, and after any result but ReadOk they may be partly filled.
	int32 ReadGravestoneWith(FSaveReadContext& Context, const FSaveJsonValue& Object, FGravestoneDrop& Placement,
	                         GravestoneEpitaph& Epitaph, const FEpitaphTables& Tables)
	{
		Placement = FGravestoneDrop();
		Epitaph = GravestoneEpitaph();
		FGravestoneView View{&Placement, &Epitaph};
		const std::span<const TSaveField<FGravestoneView>> Fields = SaveFields(GravestoneFields);
		// Every look-up below goes through one cursor: the members stand in the order they are looked up.
		FSaveMemberCursor Members(Object);
		// Reads the slice of two fields that both epitaph forms share, the name and the gender.
		// Testing for an object comes first, before the cursor is asked for any member.
		if (!Object.IsObject() || !ReadSaveFields(Context, Members, View, Fields.subspan(CharacterNameField, 2)))
		{
			return ReadMalformed;
		}
		// The custom texts win when all three are strings; otherwise the predefined epitaph must stand.
		const FSaveJsonValue* Texts[3] = {Members.Find(ESaveKey::Heading), Members.Find(ESaveKey::Phrase),
		                                  Members.Find(ESaveKey::Amendment)};
		bool bCustom = true;
		for (size_t Index = 0; Index < 3; ++Index)
		{
			if (Texts[Index] == nullptr || !Texts[Index]->IsString())
			{
				bCustom = false;
				break;
			}
			// Each text is stored as soon as it proves to be a string. If Heading and Phrase are
			// strings and Amendment is missing, two are already filled when the loop stops, which
			// is why the other branch clears all three.
			Fields[HeadingField + Index].Read(Context, *Texts[Index], View);
		}
		if (bCustom)
		{
			// The strings are keys into the tables, not free text. A single unknown key refuses
			// the gravestone, with no fall back to a predefined epitaph.
			if (!HasStringTableKey(Tables.Heading, Epitaph.Heading) ||
			    !HasStringTableKey(Tables.Phrase, Epitaph.Phrase) ||
			    !HasStringTableKey(Tables.Amendment, Epitaph.Amendment))
			{
				Context.Report(ESaveReaction::Refused, {}, "epitaph texts unknown to the string tables");
				return ReadNewerOrUnknownTexts;
			}
			Epitaph.Kind = 0;
		}
		else
		{
			// Texts read before the one that is missing are no epitaph: the predefined one stands alone, as it is
			// written.
			Epitaph.Heading = FString();
			Epitaph.Phrase = FString();
			Epitaph.Amendment = FString();
			// Must succeed before the row is fetched below, since the id it reads is used as an
			// index.
			if (!ReadSaveField(Context, Members, View, Fields[PredefinedField]))
			{
				return ReadMalformed;
			}
			const PredefinedEpitaphsRow& Row = Context.Db.PredefinedEpitaphs[Epitaph.PredefinedEpitaph];
			// The row existing is not enough: both of its keys must also be in the string table,
			// or the epitaph would have no text to show.
			if (!HasStringTableKey(Tables.Predefined, FString(Row.HeadingKey)) ||
			    !HasStringTableKey(Tables.Predefined, FString(Row.PhraseKey)))
			{
				Context.Report(ESaveReaction::Refused, {}, "predefined epitaph texts unknown to the string tables");
				return ReadNewerOrUnknownTexts;
			}
			// Kind is set last in either branch, once the texts are known to exist. It decides
			// which members a later write puts out.
			Epitaph.Kind = 1;
		}
		// Everything from RouteField to the end: route, progress and items. These stand after the
		// epitaph members in the text, in line with the cursor's order.
		if (!ReadSaveFields(Context, Members, View, Fields.subspan(RouteField)))
		{
			return ReadMalformed;
		}
		return ReadOk;
	}
} // namespace

// For a single gravestone, so the tables are looked up anew on each call; ReadGravestoneListJson
// holds on to one set instead.
int32 ReadGravestoneJson(FSaveReadContext& Context, const FSaveJsonValue& Object, FGravestoneDrop& Placement,
                         GravestoneEpitaph& Epitaph)
{
	return ReadGravestoneWith(Context, Object, Placement, Epitaph, FEpitaphTables::Find());
}

// For callers with no read context of their own; no diagnostics are passed, so they learn of a
// failure through the code alone.
int32 ReadGravestoneJson(const GameDB& Db, const FSaveJsonValue& Object, FGravestoneDrop& Placement,
                         GravestoneEpitaph& Epitaph)
{
	FSaveReadContext Context(Db, nullptr);
	return ReadGravestoneJson(Context, Object, Placement, Epitaph);
}

void WriteGravestoneListJson(FSaveWriteContext& Context, const std::vector<FGravestoneDrop>& Placements,
                             const TArray<GravestoneEpitaph>& Epitaphs, ESaveKey Key, FSaveJsonValue& Object)
{
	// No gravestones means no member at all, not an empty array.
	if (Placements.empty())
	{
		return;
	}
	// Opened before the array is built, so the paths of its elements start with this key.
	FSaveMemberScope Member(Context.Path, SaveKeyView(Key));
	Object.AddMember(SaveKeyValue(Key), WriteGravestoneArrayJson(Context, Placements, Epitaphs), Context.Allocator);
}

FSaveJsonValue WriteGravestoneArrayJson(FSaveWriteContext& Context, const std::vector<FGravestoneDrop>& Placements,
                                        const TArray<GravestoneEpitaph>& Epitaphs)
{
	FSaveJsonValue Array(rapidjson::kArrayType);
	Array.Reserve(rapidjson::SizeType(Placements.size()), Context.Allocator);
	// The two lists are parallel, joined by index. The shorter one sets the count: 3 placements
	// with 2 epitaphs write 2 gravestones.
	for (size_t Index = 0; Index < Placements.size() && Index < Epitaphs.size(); ++Index)
	{
		FSaveElementScope Element(Context.Path, int64(Index));
		FSaveJsonValue Gravestone(rapidjson::kObjectType);
		WriteGravestoneJson(Context, Gravestone, Placements[Index], Epitaphs[Index]);
		Array.PushBack(Gravestone, Context.Allocator);
	}
	return Array;
}

// A bad gravestone costs only itself. Of three with the second unreadable, the first and third are
// kept and the result is false, so false does not mean the lists are empty. Null reads as an empty
// list and succeeds; any other value that is no array fails with both lists empty.
bool ReadGravestoneListJson(FSaveReadContext& Context, const FSaveJsonValue& Value,
                            std::vector<FGravestoneDrop>& Placements, TArray<GravestoneEpitaph>& Epitaphs)
{
	Placements.clear();
	Epitaphs.clear();
	if (Value.IsNull())
	{
		return true;
	}
	if (!Value.IsArray())
	{
		return false;
	}
	bool bAll = true;
	const FEpitaphTables Tables = FEpitaphTables::Find();
	for (rapidjson::SizeType Index = 0; Index < Value.Size(); ++Index)
	{
		FSaveElementScope Element(Context.Path, Index);
		FGravestoneDrop Placement;
		GravestoneEpitaph Epitaph;
		// Unknown texts and a malformed entry are treated alike here: whatever the code, the entry
		// is skipped.
		if (!Value[Index].IsObject() || ReadGravestoneWith(Context, Value[Index], Placement, Epitaph, Tables) != ReadOk)
		{
			bAll = false;
			Context.Report(ESaveReaction::Skipped, {}, "gravestone does not read");
			continue;
		}
		// Both halves are added together and only after a full read, which keeps the two lists the
		// same length and in step.
		Placements.push_back(std::move(Placement));
		Epitaphs.push_back(std::move(Epitaph));
	}
	return bAll;
}

// An empty string is the sign that nothing can be shared, whether the progress is not finite or
// the JSON does not turn into text.
FString WriteOnlineGravestoneDocument(const GameDB& Db, const FEventDatabase& Events, const FGravestoneDrop& Placement,
                                      const GravestoneEpitaph& Epitaph)
{
	// A NaN or infinite progress is no place on a route: nothing is shared.
	if (!std::isfinite(Placement.RouteProgress))
	{
		return FString();
	}
	FSaveJsonDocument Document;
	FSaveWriteContext Context(Db, &Events, Document.GetAllocator());
	FSaveJsonValue Object(rapidjson::kObjectType);
	// The version stands beside the gravestone's own members in one flat object, so the reader can
	// judge it before reading the rest.
	Object.AddMember(SaveKeyValue(ESaveKey::Version), FSaveJsonValue(uint32(GravestoneDocumentVersion)),
	                 Context.Allocator);
	WriteGravestoneJson(Context, Object, Placement, Epitaph);
	FString Text;
	if (!JsonValueToString(Object, Text))
	{
		return FString();
	}
	return Text;
}

// Checks run from cheap to costly: size, JSON shape, version, then the gravestone itself. After
// those, values out of range are repaired and reported rather than refused, so a readable document
// still gives a grave.
int32 ReadOnlineGravestoneDocument(const GameDB& Db, const FString& Text, FGravestoneDrop& Placement,
                                   GravestoneEpitaph& Epitaph, FSaveDiagnostics* Diagnostics)
{
	FSaveReadContext Context(Db, Diagnostics);
	Placement = FGravestoneDrop();
	Epitaph = GravestoneEpitaph();
	// Measured before parsing, so an oversized text costs no parsing work. A text of exactly the
	// limit passes.
	if (Text.View().size() > MaxGravestoneDocumentBytes)
	{
		Context.Report(ESaveReaction::Refused, {}, "document larger than 16 KiB");
		return ReadMalformed;
	}
	FSaveJsonDocument Document;
	if (!ParseSaveJson(Text.View(), Document) || !Document.IsObject())
	{
		Context.Report(ESaveReaction::Refused, {}, "not a JSON object");
		return ReadMalformed;
	}
	const FSaveJsonValue* Version = FindSaveMember(Document, ESaveKey::Version);
	// A number outside the int32 range is no Int to RapidJSON, so a version of 3000000000 comes
	// back as malformed, not as newer.
	if (Version == nullptr || !Version->IsInt())
	{
		Context.Report(ESaveReaction::Refused, SaveKeyView(ESaveKey::Version), "missing or not an integer");
		return ReadMalformed;
	}
	// Equal and lower versions go on to be read by the same fields.
	if (Version->GetInt() > GravestoneDocumentVersion)
	{
		Context.Report(ESaveReaction::Refused, SaveKeyView(ESaveKey::Version), "newer than this reader");
		return ReadNewerOrUnknownTexts;
	}
	const int32 Result = ReadGravestoneJson(Context, Document, Placement, Epitaph);
	if (Result != ReadOk)
	{
		return Result;
	}
	// Another player's input: keep it to what this game's own graves hold.
	if (const RoutesRow* Route = FindRow(Db.Routes, Placement.Route))
	{
		// The furthest point kept lies short of the route's end by the padding. With a distance of
		// 100 and a padding of 5, a progress of 97 becomes 95.
		const float Limit = Route->Distance - Db.Globals.LocationPaddingForSpawnModelEvent;
		if (Placement.RouteProgress > Limit)
		{
			Placement.RouteProgress = Limit;
			Context.Report(ESaveReaction::Repaired, SaveKeyView(ESaveKey::RouteProgress), "beyond the route's end");
		}
	}
	// Entries of one item are joined before the limits are applied; otherwise two entries each at
	// the limit would together hold twice what is allowed. The order of first appearance is kept.
	std::vector<FGravestoneItem> Merged;
	for (const FGravestoneItem& Item : Placement.Items)
	{
		auto Same = std::find_if(Merged.begin(), Merged.end(),
		                         [&Item](const FGravestoneItem& Kept) { return Kept.ItemKind == Item.ItemKind; });
		if (Same != Merged.end())
		{
			// Added as int64 because two int32 counts can overflow: 2147483647 and 1 stay at
			// 2147483647. Counts of 3 and 4 simply become 7.
			Same->ItemCount = int32(std::min<int64>(int64(Same->ItemCount) + Item.ItemCount,
			                                        std::numeric_limits<int32>::max()));
			Context.Report(ESaveReaction::Repaired, SaveKeyView(ESaveKey::Items), "a second entry of one item");
		}
		else
		{
			Merged.push_back(Item);
		}
	}
	for (FGravestoneItem& Item : Merged)
	{
		const ItemsRow& Row = Db.Items[Item.ItemKind];
		// Food shares one global limit, while other items take theirs from their own row. A
		// negative limit counts as 0.
		const int32 Most =
			std::max(Row.Type == int32(EItemTypes::Food) ? Db.GlobalGravestones.MaxFoodDrop : Row.GravestoneMaxDropCount,
		             0);
		if (Item.ItemCount > Most)
		{
			// With a limit of 0 the entry stays in the list with a count of 0; it is not removed.
			Item.ItemCount = Most;
			Context.Report(ESaveReaction::Repaired, SaveKeyView(ESaveKey::ItemCount), "more than a grave holds");
		}
	}
	// Replaces the list as read, so the caller sees only merged and limited items.
	Placement.Items = std::move(Merged);
	return ReadOk;
}
