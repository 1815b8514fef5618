#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <future>
#include <utility>

namespace aumbra::test
{
	// Fails the test instead of hanging it when Body does not return in time.
	template <typename FunctionType>
	void ExpectCompletes(FunctionType&& Body, const char* What)
	{
		auto Done = std::async(std::launch::async, std::forward<FunctionType>(Body));
		if (Done.wait_for(std::chrono::seconds(20)) != std::future_status::ready)
		{
			ADD_FAILURE() << What << " did not complete";
			std::_Exit(1);
		}
		Done.get();
	}
} // namespace aumbra::test
