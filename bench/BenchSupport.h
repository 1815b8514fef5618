#pragma once

// What the benchmarks share: the thread's CPU clock, medians, the peak memory one piece of work adds, and the line
// each figure with a target is reported in for the closing table of scripts/bench.

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <vector>

namespace TrekwoodBench
{
	// The calling thread's CPU time, so that other work on the machine does not skew a ratio.
	struct FClock
	{
		using time_point = double;
		static double now()
		{
			timespec Now{};
			::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &Now);
			return static_cast<double>(Now.tv_sec) + static_cast<double>(Now.tv_nsec) * 1e-9;
		}
	};

	inline double Median(std::vector<double> Values)
	{
		std::sort(Values.begin(), Values.end());
		const size_t Middle = Values.size() / 2;
		return Values.size() % 2 ? Values[Middle] : (Values[Middle - 1] + Values[Middle]) / 2.0;
	}

	// The medians of a bare baseline and a subject timed in turn each iteration, so that both meet the same machine,
	// and of their ratio.
	struct FPairedMedians
	{
		double Bare = 0.0;
		double Subject = 0.0;
		double Ratio = 0.0;
	};

	// Bare and Subject each return the seconds their work took, or a negative number when it failed; a failure
	// stops the benchmark with FailureText and answers false.
	template <typename StateT, typename BareT, typename SubjectT>
	bool TimeInTurn(StateT& State, BareT Bare, SubjectT Subject, const char* FailureText, FPairedMedians& Out)
	{
		std::vector<double> Bares;
		std::vector<double> Subjects;
		std::vector<double> Ratios;
		for (auto _ : State)
		{
			const double BareSeconds = Bare();
			const double SubjectSeconds = Subject();
			if (BareSeconds < 0.0 || SubjectSeconds < 0.0)
			{
				State.SkipWithError(FailureText);
				return false;
			}
			State.SetIterationTime(BareSeconds + SubjectSeconds);
			Bares.push_back(BareSeconds);
			Subjects.push_back(SubjectSeconds);
			Ratios.push_back(SubjectSeconds / BareSeconds);
		}
		Out = {Median(Bares), Median(Subjects), Median(Ratios)};
		return true;
	}

	inline long MaxRssKiB()
	{
		rusage Usage{};
		::getrusage(RUSAGE_SELF, &Usage);
		return Usage.ru_maxrss;
	}

	// How far one run of Work raises the peak resident memory of a child that starts as a copy of this process; -1
	// when it fails or no child can be had. Measure before this process has done the work itself: a child that
	// reuses memory freed here would not grow to its peak.
	template <typename WorkT>
	long PeakKiBOf(WorkT Work)
	{
		int Pipe[2];
		if (::pipe(Pipe) != 0)
		{
			return -1;
		}
		const pid_t Child = ::fork();
		if (Child == 0)
		{
			::close(Pipe[0]);
			const long Before = MaxRssKiB();
			long Grown = Work() ? MaxRssKiB() - Before : -1;
			const ssize_t Written = ::write(Pipe[1], &Grown, sizeof(Grown));
			::_exit(Written == sizeof(Grown) ? 0 : 1);
		}
		::close(Pipe[1]);
		long Grown = -1;
		if (Child < 0 || ::read(Pipe[0], &Grown, sizeof(Grown)) != sizeof(Grown))
		{
			Grown = -1;
		}
		::close(Pipe[0]);
		if (Child > 0)
		{
			::waitpid(Child, nullptr, 0);
		}
		return Grown;
	}

	// Which side of its target a figure must stay on.
	enum class EBound
	{
		AtMost,
		Below,
		AtLeast,
	};

	inline const char* BoundText(EBound Bound)
	{
		return Bound == EBound::AtMost ? "at most" : Bound == EBound::Below ? "below" : "at least";
	}

	// Reports one figure that has a target, as one line "bench-figure<TAB>name<TAB>measured<TAB>bound<TAB>target<TAB>
	// met|over" that scripts/bench gathers into its closing table (a figure not measured, NaN or given false in
	// bMeasured, says "not measured": filtered out or not run). Answers whether the target is met; a figure not
	// measured does not count as missed.
	inline bool ReportFigure(const char* Name, double Measured, EBound Bound, double Target, bool bMeasured = true)
	{
		bMeasured = bMeasured && !std::isnan(Measured);
		const bool bMet = Bound == EBound::AtMost ? Measured <= Target
		                  : Bound == EBound::Below ? Measured < Target
		                                           : Measured >= Target;
		std::printf("bench-figure\t%s\t%.4g\t%s\t%.4g\t%s\n", Name, bMeasured ? Measured : 0.0, BoundText(Bound),
		            Target, !bMeasured ? "not measured" : bMet ? "met" : "over");
		std::fflush(stdout);
		return !bMeasured || bMet;
	}

	// Reports a figure whose subject failed (it did not load, parse or run, so there is nothing to measure) in the
	// same line form, with the verdict "failed", which the closing table counts against the run. Answers false.
	inline bool ReportFailedFigure(const char* Name, EBound Bound, double Target)
	{
		std::printf("bench-figure\t%s\t0\t%s\t%.4g\tfailed\n", Name, BoundText(Bound), Target);
		std::fflush(stdout);
		return false;
	}
} // namespace TrekwoodBench
