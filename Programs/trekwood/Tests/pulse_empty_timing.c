// A pacing fault made on purpose, for pulse_capture: loaded before libpulse, it makes every timing report of a
// stream say that the server's buffer and the sink's are empty, so a program paced by those reports writes as
// fast as it can. Its counts of frames pulled ahead of the device must show that.

#define _GNU_SOURCE
#include <dlfcn.h>
#include <pulse/stream.h>
#include <stddef.h>

const pa_timing_info* pa_stream_get_timing_info(pa_stream* Stream)
{
	typedef const pa_timing_info* (*Lookup)(pa_stream*);
	static Lookup Real = NULL;
	// One report per thread: the caller reads it before its next call.
	static __thread pa_timing_info Empty;
	if (!Real)
	{
		Real = (Lookup)dlsym(RTLD_NEXT, "pa_stream_get_timing_info");
	}
	const pa_timing_info* Timing = Real ? Real(Stream) : NULL;
	if (!Timing)
	{
		return NULL;
	}
	Empty = *Timing;
	Empty.read_index = Empty.write_index;
	Empty.sink_usec = 0;
	return &Empty;
}
