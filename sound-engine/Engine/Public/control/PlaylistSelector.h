#pragma once

// Which child a playlist plays next. A selector serves child ids from an order it builds lazily and cycles
// through, remembers what it served until the playlist releases it, and can hand its unfinished work on: served
// ids go back to the front with Requeue, and a successor takes over the order with CopyState. Three strategies:
// straight or rotated sequences (optionally out and back), shuffles, and weighted draws that skip the most
// recent picks. A selector may be kept on an emitter so that later plays of one playlist continue its order.

#include "ObjectBase.h"
#include "PropertyValue.h"
#include "Random.h"
#include "Results.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

namespace aumbra
{
	namespace SelectorResult
	{
		inline constexpr Result NotFound = 0x80000000;
		inline constexpr Result NoOther = 0x8000000a;
		inline constexpr Result BadSetting = 0x80210001;
		inline constexpr Result NotServed = 0x80210002;
		inline constexpr Result NothingToDraw = 0x80210002;
		inline constexpr Result ChildrenNotAnArray = 0x80210003;
		inline constexpr Result NothingToServe = 0x80210004;
		inline constexpr Result DrawFailed = 0x80210005;
	} // namespace SelectorResult

	struct SelectorChild
	{
		uint32_t Id = 0;
		// Weighted draws only.
		uint32_t Weight = 0;
	};

	class PlaylistSelector : public EngineObject
	{
	public:
		virtual Result FindChildIndex(uint32_t Id, int32_t& OutIndex) const;
		// LoadChildren, then the settings of the kind; the first failure is answered.
		virtual Result Init(const PropertyValue& Settings);
		virtual void GetType(uint32_t& OutType, uint32_t& OutMode) const = 0;
		// Takes over another selector's order and position when both are of the same type and mode.
		virtual Result CopyState(const std::shared_ptr<PlaylistSelector>& Other);
		virtual Result LoadChildren(const PropertyValue& Settings);
		virtual void NextCycle() = 0;
		virtual Result BuildOrder() = 0;

		// The child to play next: the replay queue first, then the order; 0x80210004 when there is nothing.
		Result Next(uint32_t& OutId);
		// Removes the oldest served entry of the id.
		Result Release(uint32_t Id);
		// Every served id, in order, goes ahead of the replay queue.
		void Requeue();

		const std::vector<std::shared_ptr<SelectorChild>>& GetChildren() const { return Children; }
		const std::vector<int32_t>& GetOrder() const { return Order; }
		const std::deque<uint32_t>& GetServed() const { return Served; }
		const std::deque<uint32_t>& GetReplayQueue() const { return ReplayQueue; }
		int32_t GetOrderPosition() const { return OrderPosition; }
		bool IsOrderBuilt() const { return bOrderBuilt; }

	protected:
		// The order positions of a predecessor with more children may lie outside this one's list: they are
		// dropped, and an order left empty is built again at the next draw.
		void DropPositionsOutside();
		int32_t ChildCount() const { return int32_t(Children.size()); }

		std::vector<std::shared_ptr<SelectorChild>> Children;
		std::vector<int32_t> Order;
		std::deque<uint32_t> ReplayQueue;
		std::deque<uint32_t> Served;
		int32_t OrderPosition = -1;
		bool bOrderBuilt = false;
	};

	using PlaylistSelectorPtr = std::shared_ptr<PlaylistSelector>;

	// Children in their listed order, or rotated from a random start; out and back in ping-pong mode.
	class StepSelector : public PlaylistSelector
	{
	public:
		EngineObjectDeleteFunction GetDeleter() const override { return &DeleteEngineObject<StepSelector>; }
		Result Init(const PropertyValue& Settings) override;
		void GetType(uint32_t& OutType, uint32_t& OutMode) const override;
		void NextCycle() override;
		Result BuildOrder() override;

		bool IsRandomStart() const { return bRandomStart; }
		uint32_t GetMode() const { return Mode; }

	private:
		void FillInOrder();
		void FillRotation();
		void ContinuePingPong();

		bool bRandomStart = false;
		uint32_t Mode = 0;
	};

	class ShuffleSelector : public PlaylistSelector
	{
	public:
		EngineObjectDeleteFunction GetDeleter() const override { return &DeleteEngineObject<ShuffleSelector>; }
		Result Init(const PropertyValue& Settings) override;
		void GetType(uint32_t& OutType, uint32_t& OutMode) const override;
		void NextCycle() override;
		Result BuildOrder() override;

	private:
		void Shuffle();

		bool bReshuffle = false;
	};

	// Draws by weight; the last Window picks cannot be drawn again, and children of weight 0 never are.
	class WeightedRandomSelector : public PlaylistSelector
	{
	public:
		EngineObjectDeleteFunction GetDeleter() const override { return &DeleteEngineObject<WeightedRandomSelector>; }
		Result Init(const PropertyValue& Settings) override;
		void GetType(uint32_t& OutType, uint32_t& OutMode) const override;
		Result CopyState(const std::shared_ptr<PlaylistSelector>& Other) override;
		Result LoadChildren(const PropertyValue& Settings) override;
		void NextCycle() override;
		Result BuildOrder() override;

		Result Pick(int32_t& OutPosition);
		const std::vector<int32_t>& GetCandidates() const { return Candidates; }
		const std::deque<int32_t>& GetRecent() const { return Recent; }
		int32_t GetWindow() const { return Window; }

	private:
		void ResetCandidates();

		std::vector<int32_t> Candidates;
		std::deque<int32_t> Recent;
		int32_t Window = 0;
	};

	// A selector for a playlist of the type from its settings map; none for another type, a random playlist
	// without a known selector kind, or settings the selector refuses. The first call seeds the selectors'
	// generator from UniqueSeed unless a seed was given first.
	PlaylistSelectorPtr CreatePlaylistSelector(uint32_t ContainerType, const PropertyValue* Settings);

	// The generator of every selector's draws; offline renders and tests seed it, so they repeat exactly.
	RandomGenerator& GetSelectorRandom();
	void SeedSelectorRandom(uint32_t Seed);
	// Back to the state of a fresh process: unseeded, seeded from the clock by the next selector.
	void ResetSelectorRandom();
} // namespace aumbra
