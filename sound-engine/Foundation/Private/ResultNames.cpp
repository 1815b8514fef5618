/*
 * Translates result codes into the names of their constants. A macro builds a compile-time table
 * in which each row takes its code and its text from the same identifier, so the two cannot drift
 * apart. The lookup scans that table from the top, which makes row order significant.
 */
#include "Results.h"

#include "AaffContainer.h"
#include "Decoder.h"
#include "NotificationManager.h"

#include <iterator>

namespace aumbra
{
	namespace
	{
		// Name points at a string literal, so it stays valid for the whole run and must not be
		// freed.
		struct ResultName
		{
			Result Code;
			const char* Name;
		};

// The second argument is used twice: as the constant looked up in Space, and as text through the #
// operator. Space is left out of the text, so the FileFailed rows of Results and DecoderResults
// both read "FileFailed".
#define AUMBRA_RESULT(Space, Name) ResultName{Space::Name, #Name}
		// Each code once by its constant; where two parts share a value, the first listed names it.
		constexpr ResultName Names[] = {
		    AUMBRA_RESULT(Results, Failed),
		    AUMBRA_RESULT(Results, AlreadySetUp),
		    AUMBRA_RESULT(Results, NotInitialised),
		    AUMBRA_RESULT(Results, Missing),
		    AUMBRA_RESULT(Results, IdTaken),
		    AUMBRA_RESULT(Results, NullArgument),
		    AUMBRA_RESULT(Results, EmptyListPiece),
		    AUMBRA_RESULT(Results, BadBankText),
		    AUMBRA_RESULT(Results, FileFailed),
		    AUMBRA_RESULT(Results, FileAlreadyOpen),
		    AUMBRA_RESULT(Results, FileNotOpen),
		    AUMBRA_RESULT(Results, NoFileSystem),
		    AUMBRA_RESULT(Results, UnknownListKey),
		    AUMBRA_RESULT(Results, SwitchedOff),
		    AUMBRA_RESULT(Results, BankNotLoaded),
		    AUMBRA_RESULT(Results, UnsupportedVersion),
		    AUMBRA_RESULT(Results, UnknownParameterName),
		    AUMBRA_RESULT(Results, HigherPriorityLoaded),
		    AUMBRA_RESULT(Results, BadParameterKind),
		    AUMBRA_RESULT(Results, NoBuses),
		    AUMBRA_RESULT(Results, NoAttenuationPresets),
		    AUMBRA_RESULT(Results, NoBankMedia),
		    AUMBRA_RESULT(Results, FlagsNotSupported),
		    AUMBRA_RESULT(Results, ChunkOnPlainFile),
		    AUMBRA_RESULT(Results, NoStream),
		    AUMBRA_RESULT(Results, NoDataAccess),
		    AUMBRA_RESULT(Results, MemoryNotOpen),
		    AUMBRA_RESULT(Results, MemorySeekOutside),
		    AUMBRA_RESULT(Results, NoMediaBytes),
		    AUMBRA_RESULT(Results, MemoryReadNothing),
		    AUMBRA_RESULT(Results, MemoryWrite),
		    AUMBRA_RESULT(DecoderResults, NotReady),
		    AUMBRA_RESULT(DecoderResults, NoParts),
		    AUMBRA_RESULT(DecoderResults, TasksStillListed),
		    AUMBRA_RESULT(DecoderResults, ResultNotReady),
		    AUMBRA_RESULT(DecoderResults, FileFailed),
		    AUMBRA_RESULT(DecoderResults, FileNotOpen),
		    AUMBRA_RESULT(DecoderResults, UnsupportedFormat),
		    AUMBRA_RESULT(DecoderResults, MissingValue),
		    AUMBRA_RESULT(DecoderResults, ZeroChannels),
		    AUMBRA_RESULT(DecoderResults, ZeroRate),
		    AUMBRA_RESULT(DecoderResults, ZeroLength),
		    AUMBRA_RESULT(DecoderResults, ZeroSampleFormat),
		    AUMBRA_RESULT(DecoderResults, FormatMismatch),
		    AUMBRA_RESULT(DecoderResults, SeekOutsideWindow),
		    AUMBRA_RESULT(DecoderResults, LoopPassesScheduled),
		    AUMBRA_RESULT(DecoderResults, CodecSeekFailed),
		    AUMBRA_RESULT(DecoderResults, CodecDecodeFailed),
		    AUMBRA_RESULT(DecoderResults, NoDecodeTask),
		    AUMBRA_RESULT(AaffResults, NoDataChunk),
		    AUMBRA_RESULT(NotificationResults, NotRunning),
		    AUMBRA_RESULT(NotificationResults, ThreadNotStarted),
		    AUMBRA_RESULT(NotificationResults, DescriptionIncomplete),
		    AUMBRA_RESULT(NotificationResults, NotADefinition),
		};
#undef AUMBRA_RESULT
	} // namespace

	// Returns null for a code with no row, so callers must check before printing. A new result
	// constant needs its own row to get a name; the array takes its size from the rows.
	const char* GetResultName(Result Code)
	{
		for (const ResultName& Each : Names)
		{
			// The first match wins, so moving a row above another with the same value changes the
			// reported name.
			if (Each.Code == Code)
			{
				return Each.Name;
			}
		}
		// Zero is success throughout these files and has no row of its own, so it is handled after
		// the scan.
		return Code == 0 ? "Success" : nullptr;
	}
} // namespace aumbra
