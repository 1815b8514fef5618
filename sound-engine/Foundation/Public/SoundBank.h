#pragma once

// One sound bank file: a JSON array of the header object and the lists object. Loading reads and parses the text
// and checks the header; reading the lists turns every element of every known list into a description.

#include "JsonParser.h"
#include "Names.h"
#include "ObjectBase.h"
#include "ObjectDescription.h"
#include "Results.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace aumbra
{
	// Header member keys.
	namespace BankHeaderKey
	{
		inline constexpr uint32_t Name = 0x0EA750E8;
		inline constexpr uint32_t BankId = 0x11C8FB41;
		inline constexpr uint32_t Kind = 0xA3287997;
		inline constexpr uint32_t Priority = 0xBF1CD3C3;
		inline constexpr uint32_t DecodeStep = 0xF359BDDD;
		inline constexpr uint32_t FormatVersion = 0x89474557;
		inline constexpr uint32_t Platform = 0x4132E2B6;
	} // namespace BankHeaderKey

	// Bank kinds.
	inline constexpr uint32_t BankKindStream = 0xF0E9BE1C;
	inline constexpr uint32_t BankKindPreload = 0x627E60A3;
	inline constexpr uint32_t BankKindPredecode = 0xB5B77821;

	// The format version this engine reads.
	inline constexpr uint32_t BankFormatMajor = 1;
	inline constexpr uint32_t BankFormatMinor = 25;

	// 0 when the version text (null counts as 1.4) is supported, else 0x800d0003.
	Result CheckBankFormatVersion(const char* VersionText);

	// Whether a key of the lists object is one of the 16 lists.
	bool IsBankListKey(uint32_t ListKey);
	inline constexpr uint32_t BusListKey = 0xFE00EAF3;

	class SoundBank : public EngineObject
	{
	public:
		using DescriptionCallback = std::function<void(uint32_t ListKey, const ObjectDescriptionPtr& Description)>;

		SoundBank() = default;
		~SoundBank() override;

		EngineObjectDeleteFunction GetDeleter() const override { return &DeleteEngineObject<SoundBank>; }

		// Reads the whole file through a FileStream and parses it.
		Result Load(const char* Path);
		// Parses bank text and reads its header.
		Result LoadFromMemory(const char* Bytes, size_t Length);

		// Calls back for every description read; bad elements are skipped one by one.
		Result ReadObjectLists(const DescriptionCallback& Callback, uint32_t PlatformId, bool& bOutBusesChanged);
		// Frees the document and the text; only the header values stay.
		Result ReleaseDocument();
		bool HasDocument() const { return Document != nullptr; }

		NameId GetId() const { return BankId; }
		uint32_t GetPriority() const { return Priority; }
		NameId GetKind() const { return Kind; }
		float GetDecodeStep() const { return DecodeStep; }
		const std::string& GetName() const { return Name; }
		// Why the text did not parse (message null when it did).
		const JsonParseError& GetParseError() const { return ParseError; }

	private:
		Result Parse();
		Result ReadHeader();

		NameId BankId = 0;
		uint32_t Priority = 0;
		NameId Kind = BankKindStream;
		float DecodeStep = 0.2f;
		std::string Name;
		char* Text = nullptr;
		std::unique_ptr<JsonPropertyDocument> Document;
		JsonParseError ParseError;
	};

	using SoundBankPtr = std::shared_ptr<SoundBank>;
} // namespace aumbra
