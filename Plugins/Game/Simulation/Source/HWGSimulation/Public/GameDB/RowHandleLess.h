#pragma once

// One ordering of row handles for every ordered set or map keyed by them.

/** Orders row handles by their row, so they can key an ordered map or set. */
struct FRowHandleLess
{
	template <typename THandle>
	bool operator()(const THandle& A, const THandle& B) const
	{
		return A.GetIndex() < B.GetIndex();
	}
};
