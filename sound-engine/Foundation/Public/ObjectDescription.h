#pragma once

// One element of one list of one bank, as a property tree. Descriptions of the same object id from several banks
// form an override chain: the one in force at the head, the others behind it by non-increasing bank priority
// (among equals, the one loaded later first).

#include "Names.h"
#include "ObjectBase.h"
#include "PropertyValue.h"
#include "Results.h"

#include <cstdint>
#include <memory>

namespace aumbra
{
	class JsonCursor;

	// Keys most readers of a description use.
	namespace DescriptionKey
	{
		inline constexpr uint32_t Id = 0xBF396750;
		inline constexpr uint32_t Name = 0x0EA750E8;
		inline constexpr uint32_t Type = 0x8CDE5729;
		inline constexpr uint32_t Settings = 0x87C331C7;
	} // namespace DescriptionKey

	class ObjectDescription : public EngineObject
	{
	public:
		ObjectDescription(NameId BankId, uint32_t BankPriority);

		static std::shared_ptr<ObjectDescription> Create(NameId BankId, uint32_t BankPriority);

		EngineObjectDeleteFunction GetDeleter() const override { return &DeleteEngineObject<ObjectDescription>; }

		// Reads the object at the cursor into the tree. 0x80000000 for a non-object, 0x800b0005 when its root
		// "included" member switches it off.
		Result LoadFromJson(JsonCursor& Cursor, uint32_t PlatformId);

		// The id member as an Integer or Name; 0 otherwise.
		uint32_t GetIdValue() const;
		uint32_t GetVersion() const { return Version; }
		NameId GetBankId() const { return BankId; }
		uint32_t GetPriority() const { return Priority; }
		const PropertyValue& GetTree() const { return Tree; }
		// The child of the tree's root, or null; valid while the description lives.
		const PropertyValue* FindKey(uint32_t Key) const { return Tree.FindChild(Key); }

		// Inserts behind this one, in front of the first whose priority is at or below the new one's.
		Result InsertOverride(const std::shared_ptr<ObjectDescription>& Description);
		// Takes the first description of the bank out of the chain behind this one (bank 0: the first one).
		std::shared_ptr<ObjectDescription> RemoveOverride(NameId Bank);
		// Returns the next override with its followers and unlinks it.
		std::shared_ptr<ObjectDescription> DetachOverrides();
		const std::shared_ptr<ObjectDescription>& GetNextOverride() const { return NextOverride; }

	private:
		PropertyValue Tree;
		uint32_t Version = 0;
		NameId BankId;
		uint32_t Priority;
		std::shared_ptr<ObjectDescription> NextOverride;
	};

	using ObjectDescriptionPtr = std::shared_ptr<ObjectDescription>;
} // namespace aumbra
