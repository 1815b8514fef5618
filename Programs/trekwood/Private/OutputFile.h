#pragma once

// The one way a command writes a file it was given (--log, --out, a file to encode or save into).
//
// "-" is standard output, and so is a name of the file standard output (or error) already writes, such as
// /dev/stdout: the bytes go through that stream, in order with what the command prints there. Any other name goes
// through the durable writer: a file appears whole when the output is finished or not at all, a link stays a link and
// its file is replaced, a device, a pipe, a socket or a descriptor named through /proc is written in place. A name in a
// folder that does not exist is an error naming the folder: the program makes no folders the user did not ask for.
// A run stopped by a signal removes the temporary of an output it had not finished (StopSignalCleanup).
//
// Every failure is kept (the first one) and reported once: a standard output that fails here is not reported again
// when the program ends.

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

class FDurableFileWriter;

namespace Trekwood
{
	class FOutputFile
	{
	public:
		FOutputFile();
		~FOutputFile();
		FOutputFile(const FOutputFile&) = delete;
		FOutputFile& operator=(const FOutputFile&) = delete;

		// False, with the reason in Error(), when the output cannot be started; an old file stays as it was.
		bool Open(const std::string& Path);
		// Open, or the reason printed on stderr (after Context, "play: " say) and Exit::Content.
		int OpenOrReport(const std::string& Path, const std::string& Context = "");

		// Appends bytes; false once anything has failed (the reason stays in Error()).
		bool Write(const void* Data, size_t Size);
		bool Write(std::string_view Text) { return Write(Text.data(), Text.size()); }
		// A stdio stream over the output, for code that prints into one; it stays valid until Close.
		std::FILE* Stream();

		// Ends the output: the new file is put in place (or the stream flushed). False, with the reason in Error(), when
		// any of it could not be written: an old file then stays as it was, unless only the folder's sync failed after
		// the new file took its place (the reason says "cannot make the new '...' durable").
		bool Close();
		// Close, or the reason printed on stderr (after Context) and Exit::Content.
		int CloseOrReport(const std::string& Context = "");
		// Ends the output without putting anything in place: the old file stays.
		void Discard();

		// Whether the bytes go to standard output, so what the command says about them belongs on stderr.
		bool IsStandardOutput() const { return Standard == stdout; }
		bool Failed() const { return !ErrorText.empty(); }
		const std::string& Error() const { return ErrorText; }
		const std::string& Path() const { return Name; }

	private:
		void Fail(const std::string& Message);
		void FailStandard(int Errno);
		bool FlushBuffer();

		std::string Name;
		std::FILE* Standard = nullptr; // standard output or error, when the output is one of them
		std::unique_ptr<FDurableFileWriter> Writer;
		std::FILE* Cookie = nullptr; // Stream() over a durable output
		std::string Buffer;
		std::string ErrorText;
		bool bDropping = false; // Discard is closing the stream
	};

	// Writes a whole output file (OpenOrReport, Write, CloseOrReport): 0, or the reason printed and Exit::Content.
	int WriteOutputFile(const std::string& Path, const void* Data, size_t Size);
	int WriteOutputFile(const std::string& Path, const std::string& Bytes);

	// Whether Path is "-" or names the file standard output writes.
	bool NamesStandardOutput(const std::string& Path);
	// Where a command says what it wrote to Path: stderr when Path is standard output, stdout otherwise.
	std::FILE* ReportStreamFor(const std::string& Path);

	// The first error standard output met while a command wrote to it, and whether it was reported: the end of the
	// program reports a failed standard output only when nothing did, with that first errno.
	int StandardOutputErrno();
	bool StandardOutputReported();
	// Keeps Errno as that first error unless one is kept: for a plain write to stdout that failed, whose errno a
	// later flush no longer knows.
	void NoteStandardOutputErrno(int Errno);
}
