/*
 * Loads a bank's JSON text, checks its header and hands the objects of its lists to a callback.
 * Both load functions fill Text and go through Parse, which reads the header and leaves the
 * document's cursor there for ReadObjectLists to continue from. Text and Document belong together
 * and are released together, so the lists must be read before ReleaseDocument.
 */
#include "SoundBank.h"

#include "Globals.h"
#include "MathUtils.h"
#include "Stream.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace aumbra
{
	namespace
	{
		constexpr std::array<uint32_t, 16> ListKeys = {
		    0x0548F1EF,                                     // actions
		    0x91ACA40B, 0xF534128C, 0x679F46E9, 0x528E1997, // sound objects
		    0xFE00EAF3,                                     // buses
		    0xE488E1E7,                                     // effects
		    0x11667CD9,                                     // outputs
		    0x125E65FD,                                     // compressors
		    0xEC400E57,                                     // attenuation presets
		    0xE84F8F13,                                     // variables
		    0x006ECC17,                                     // switches
		    0x9B518DA2,                                     // emitter templates
		    0xD25D65F2,                                     // media
		    0x060FE9F6,                                     // modulators
		    0x6000B0D3,                                     // notification sets
		};

		// Truncated toward zero; negative gives 0 and values past the range saturate.
		uint32_t ToPriority(float Value)
		{
			// Written as a negated comparison so that NaN also gives 0. A fraction such as 0.5
			// truncates to 0 as well, which ReadHeader then rejects as a priority.
			if (!(Value > 0.0f))
			{
				return 0;
			}
			// The bound is 2^32, which a float holds exactly, unlike UINT32_MAX; converting a
			// value at or above it would be undefined.
			if (Value >= 4294967296.0f)
			{
				return UINT32_MAX;
			}
			return static_cast<uint32_t>(Value);
		}
	} // namespace

	bool IsBankListKey(uint32_t ListKey)
	{
		for (const uint32_t Key : ListKeys)
		{
			if (Key == ListKey)
			{
				return true;
			}
		}
		return false;
	}

	// The major number must match exactly and the minor may not exceed the supported one. Null
	// text is read as "1.4", and numbers after the second are ignored.
	Result CheckBankFormatVersion(const char* VersionText)
	{
		const std::vector<uint32_t> Numbers = ParseIntegerList(VersionText ? VersionText : "1.4", '.');
		if (Numbers.size() < 2 || Numbers[0] != BankFormatMajor || Numbers[1] > BankFormatMinor)
		{
			return Results::UnsupportedVersion;
		}
		return 0;
	}

	SoundBank::~SoundBank()
	{
		ReleaseDocument();
	}

	Result SoundBank::Load(const char* Path)
	{
		if (!Path)
		{
			return Results::Failed;
		}
		std::shared_ptr<FileStream> File = FileStream::Create(Path, 0);
		if (File->Open() != 0)
		{
			return Results::Failed;
		}
		uint32_t Size = 0;
		if (File->GetSize(Size) != 0 || Size == 0)
		{
			return Results::Failed;
		}
		// Failures up to here leave the previously loaded document in place; from here on it is
		// gone.
		ReleaseDocument();
		Text = static_cast<char*>(std::malloc(size_t(Size) + 1));
		if (!Text)
		{
			return Results::Failed;
		}
		Text[Size] = '\0';
		uint32_t Count = 0;
		// A short read counts as failure, since the tail of Text would be uninitialised.
		if (File->Read(Text, Size, Count) != 0 || Count != Size)
		{
			return Results::Failed;
		}
		File->Close();
		return Parse();
	}

	// Copies the bytes, so the caller may free its own once this returns. Bytes is not touched
	// when Length is 0.
	Result SoundBank::LoadFromMemory(const char* Bytes, size_t Length)
	{
		ReleaseDocument();
		Text = static_cast<char*>(std::malloc(Length + 1));
		if (!Text)
		{
			return Results::Failed;
		}
		if (Length)
		{
			std::memcpy(Text, Bytes, Length);
		}
		Text[Length] = '\0';
		return Parse();
	}

	Result SoundBank::Parse()
	{
		Document = std::make_unique<JsonPropertyDocument>();
		const bool bParsed = Document->Parse(Text);
		ParseError = Document->GetError();
		Result Outcome = Results::BadBankText;
		// The root must be an array, and its first element is the header object.
		if (bParsed && Document->Next() && Document->IsArray())
		{
			Document->BeginArray();
			Document->Next();
			Outcome = ReadHeader();
		}
		if (Outcome != 0)
		{
			ReleaseDocument();
		}
		return Outcome;
	}

	// Fields are stored as their keys are met, in whatever order, so a header that fails later has
	// already changed some of them and may have set the platform id.
	Result SoundBank::ReadHeader()
	{
		if (!Document->IsObject())
		{
			return Results::BadBankText;
		}
		Document->BeginObject();
		while (Document->Next())
		{
			switch (Document->KeyHash())
			{
				case BankHeaderKey::Name:
				{
					const char* Value = Document->GetString(nullptr);
					Name = Value ? Value : "";
					break;
				}
				case BankHeaderKey::BankId:
					BankId = InternName(Document->GetString(nullptr));
					break;
				case BankHeaderKey::Kind:
					Kind = InternName(Document->GetString(nullptr));
					break;
				case BankHeaderKey::Priority:
					Priority = ToPriority(Document->GetFloat(0.0f));
					break;
				case BankHeaderKey::DecodeStep:
					DecodeStep = Document->GetFloat(0.0f);
					break;
				case BankHeaderKey::FormatVersion:
					// Checked when met: a bad version fails the bank before the id is looked at.
					if (const Result Version = CheckBankFormatVersion(Document->GetString(nullptr)); Version != 0)
					{
						return Version;
					}
					break;
				case BankHeaderKey::Platform:
					SetPlatformId(InternName(Document->GetString(nullptr)));
					break;
				default:
					break;
			}
		}
		Document->EndObject();
		// Both are required: a bank without an id or with priority 0 is refused.
		if (BankId == 0 || Priority == 0)
		{
			return Results::BadBankText;
		}
		return 0;
	}

	Result SoundBank::ReadObjectLists(const DescriptionCallback& Callback, uint32_t PlatformId, bool& bOutBusesChanged)
	{
		if (!Document)
		{
			return Results::Failed;
		}
		// Without a lists element the cursor stays on the header, which holds no list keys.
		Document->Next();
		if (!Document->IsObject())
		{
			return Results::BadBankText;
		}
		bOutBusesChanged = false;
		Document->BeginObject();
		while (Document->Next())
		{
			const uint32_t ListKey = Document->KeyHash();
			if (!IsBankListKey(ListKey))
			{
				// Unknown members are passed over rather than failing the bank.
				continue;
			}
			if (ListKey == BusListKey)
			{
				// Set as soon as the key is met, so an empty bus list also reports a change.
				bOutBusesChanged = true;
			}
			if (!Document->BeginArray())
			{
				continue;
			}
			while (Document->Next())
			{
				ObjectDescriptionPtr Description = ObjectDescription::Create(BankId, Priority);
				// An object that fails or is switched off is left out without ending the list or
				// changing the result.
				if (Description->LoadFromJson(*Document, PlatformId) == 0)
				{
					Callback(ListKey, Description);
				}
			}
			Document->EndArray();
		}
		Document->EndObject();
		return 0;
	}

	Result SoundBank::ReleaseDocument()
	{
		// The document was parsed from Text, so it goes before the buffer is freed.
		Document.reset();
		std::free(Text);
		Text = nullptr;
		return 0;
	}
} // namespace aumbra
