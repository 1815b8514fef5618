#include "scene/SoundObjectBase.h"

#include "BankKeys.h"

#include <mutex>

namespace aumbra
{
	namespace
	{
		std::mutex FactoryMutex;
		Action::Factory& InstalledFactory()
		{
			static Action::Factory Maker;
			return Maker;
		}

		// Rules rank in a fixed order so that a group mixing them still sorts by one strict weak order.
		int RuleRank(uint32_t Mode)
		{
			return Mode == Key::LimitKillOldest ? 0 : Mode == Key::LimitKillNewest ? 1 : 2;
		}
	} // namespace

	bool InstanceOrder(const SoundObject& A, const SoundObject& B)
	{
		const bool bAdmittedA = A.IsAudible();
		const bool bAdmittedB = B.IsAudible();
		if (bAdmittedA != bAdmittedB)
		{
			return !bAdmittedA;
		}
		if (A.GetPriority() != B.GetPriority())
		{
			return A.GetPriority() < B.GetPriority();
		}
		const int RankA = RuleRank(A.GetLimitMode());
		const int RankB = RuleRank(B.GetLimitMode());
		if (RankA != RankB)
		{
			return RankA < RankB;
		}
		switch (RankA)
		{
		case 0: return A.GetId() < B.GetId();
		case 1: return A.GetId() > B.GetId();
		// An unknown rule leaves its objects equal: the stable sort keeps their registration order.
		default: return false;
		}
	}

	std::shared_ptr<Action> Action::Create(const ObjectDescriptionPtr& Description, uint64_t InstanceId)
	{
		Factory Maker;
		{
			std::lock_guard Lock(FactoryMutex);
			Maker = InstalledFactory();
		}
		return Description && Maker ? Maker(Description, InstanceId) : nullptr;
	}

	void Action::SetFactory(Factory Maker)
	{
		std::lock_guard Lock(FactoryMutex);
		InstalledFactory() = std::move(Maker);
	}
} // namespace aumbra
