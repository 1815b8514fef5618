// Savegame container speed: SerializeSave and DecryptSave on records with 100 KB, 1 MB and 5 MB of save text, each
// beside bare zlib + AES-256-ECB over the same payload bytes in the same run. The last lines give the ratios; the
// aim is at most 1.3 for writing and 2 for reading at 1 MB.

#include "SavegameContainer.h"

#include "BenchSupport.h"

#include <benchmark/benchmark.h>
#include <openssl/evp.h>
#include <zlib.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <string>

namespace
{
	// Used both for the container functions' key and for MakeKey in Crypt. They must agree,
	// because BM_BareDecode opens an image that SerializeSave wrote.
	constexpr const char* KeyText = "Quillmere-Ridge7";

	struct FSubject
	{
		const char* Label;
		size_t DataBytes;
		FGameCenterSavegame Record;
		std::string Payload;    // the JSON text and its NUL
		TArray<uint8> Image;    // the container of Record
		std::map<std::string, double> SecondsPerRun;
	};

	// The registered benchmarks keep pointers to these elements, so the vector must not grow or
	// shrink once main starts registering.
	std::vector<FSubject>& Subjects()
	{
		static std::vector<FSubject> All = [] {
			std::vector<FSubject> List;
			List.push_back({"100KB", 100 * 1024, {}, {}, {}, {}});
			List.push_back({"1MB", 1024 * 1024, {}, {}, {}, {}});
			List.push_back({"5MB", 5 * 1024 * 1024, {}, {}, {}, {}});
			return List;
		}();
		return All;
	}

	// Save text that compresses like a real one rather than like a run of one letter.
	FString NoiseText(size_t Count)
	{
		std::string Text(Count, ' ');
		// A xorshift generator with a fixed start: each run gets the same text, and a shorter text
		// is the beginning of a longer one. The start must not be zero, since shifts and XOR would
		// keep it at zero.
		uint32 X = 2463534242u;
		for (char& C : Text)
		{
			X ^= X << 13;
			X ^= X >> 17;
			X ^= X << 5;
			C = static_cast<char>('a' + X % 26);
		}
		return FString(std::move(Text));
	}

	// Encrypts or decrypts in place. With padding switched off the cipher neither adds nor strips
	// bytes, so Size must be a multiple of 16; then EVP_CipherUpdate puts out every block and no
	// final call is needed.
	bool Crypt(uint8* Data, size_t Size, bool bEncrypt)
	{
		const auto Key = SavegameContainer::MakeKey(KeyText);
		EVP_CIPHER_CTX* Context = EVP_CIPHER_CTX_new();
		int Written = 0;
		const bool bOk = EVP_CipherInit_ex(Context, EVP_aes_256_ecb(), nullptr, Key->data(), nullptr, bEncrypt) == 1 &&
		                 EVP_CIPHER_CTX_set_padding(Context, 0) == 1 &&
		                 EVP_CipherUpdate(Context, Data, &Written, Data, static_cast<int>(Size)) == 1;
		EVP_CIPHER_CTX_free(Context);
		return bOk;
	}

	// Measures the whole loop with its own clock and stores the mean seconds per iteration under
	// Name. The library may call a benchmark several times while it looks for an iteration count;
	// each call overwrites the figure, so the last one stays. Throughput counts payload bytes for
	// all four benchmarks, not container bytes, which keeps their rates comparable.
	template <typename F>
	void Timed(benchmark::State& State, FSubject& Subject, const char* Name, F&& Body)
	{
		const auto Start = std::chrono::steady_clock::now();
		for (auto _ : State)
		{
			Body();
		}
		const double Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
		Subject.SecondsPerRun[Name] = Seconds / static_cast<double>(State.iterations());
		State.SetBytesProcessed(static_cast<int64_t>(State.iterations() * Subject.Payload.size()));
	}

	void BM_SerializeSave(benchmark::State& State, FSubject* Subject)
	{
		Timed(State, *Subject, "SerializeSave", [&] {
			TArray<uint8> Image;
			benchmark::DoNotOptimize(SerializeSave(Subject->Record, Image));
		});
	}

	void BM_BareEncode(benchmark::State& State, FSubject* Subject)
	{
		Timed(State, *Subject, "BareEncode", [&] {
			const auto* In = reinterpret_cast<const Bytef*>(Subject->Payload.data());
			uLongf Size = compressBound(Subject->Payload.size());
			// The 20 extra bytes cover the worst case of the rounding below: 4 bytes after the
			// zlib stream and up to 16 of padding.
			TArray<uint8> Out(Size + 20);
			compress(Out.data(), &Size, In, Subject->Payload.size());
			// Adds 4 bytes and rounds up to the next whole block, always leaving 1 to 16 bytes of
			// padding. A stream of 100 bytes gives 104 / 16 * 16 + 16 = 112; one of 108 gives 112
			// + 16 = 128, a full block more.
			Size = (Size + 4) / 16 * 16 + 16;
			benchmark::DoNotOptimize(Crypt(Out.data(), Size, true));
		});
	}

	void BM_DecryptSave(benchmark::State& State, FSubject* Subject)
	{
		Timed(State, *Subject, "DecryptSave", [&] {
			// The copy is part of the timed work here and in BM_BareDecode, so it weighs on both
			// sides of the ratio. The bare loop needs it because Crypt overwrites its input.
			TArray<uint8> Image = Subject->Image;
			FGameCenterSavegame Record;
			benchmark::DoNotOptimize(DecryptSave(Record, Image));
		});
	}

	void BM_BareDecode(benchmark::State& State, FSubject* Subject)
	{
		Timed(State, *Subject, "BareDecode", [&] {
			TArray<uint8> Image = Subject->Image;
			Crypt(Image.data(), Image.size(), false);
			// The last byte holds the padding count. Taking off the padding and the 4 bytes before
			// it leaves the bare zlib stream: a 112-byte image ending in 8 shrinks to 100 bytes.
			Image.resize(Image.size() - Image.back() - 4);
			TArray<uint8> Payload(Subject->Payload.size());
			uLongf Size = Payload.size();
			benchmark::DoNotOptimize(uncompress(Payload.data(), &Size, Image.data(), Image.size()));
		});
	}
}

int main(int Argc, char** Argv)
{
	benchmark::Initialize(&Argc, Argv);
	if (benchmark::ReportUnrecognizedArguments(Argc, Argv))
	{
		return 1;
	}
	BuildSaveEncryptionKeyFromText(KeyText);
	for (FSubject& Subject : Subjects())
	{
		Subject.Record.UUID = "6F1C2B0A9E8D4C3B8A7F6E5D4C3B2A19";
		Subject.Record.Version = 1;
		Subject.Record.Data = NoiseText(Subject.DataBytes);
		Subject.Payload = JsonStructToString(Subject.Record).ToStdString();
		// The container's payload includes the closing NUL, so the bare loops must compress and
		// inflate it too.
		Subject.Payload.push_back('\0');
		if (!SerializeSave(Subject.Record, Subject.Image))
		{
			std::fprintf(stderr, "cannot make the %s container\n", Subject.Label);
			return 1;
		}
		const std::string Label = Subject.Label;
		benchmark::RegisterBenchmark((Label + "/BareEncode").c_str(), &BM_BareEncode, &Subject)->Unit(benchmark::kMillisecond);
		benchmark::RegisterBenchmark((Label + "/SerializeSave").c_str(), &BM_SerializeSave, &Subject)->Unit(benchmark::kMillisecond);
		benchmark::RegisterBenchmark((Label + "/BareDecode").c_str(), &BM_BareDecode, &Subject)->Unit(benchmark::kMillisecond);
		benchmark::RegisterBenchmark((Label + "/DecryptSave").c_str(), &BM_DecryptSave, &Subject)->Unit(benchmark::kMillisecond);
	}
	benchmark::RunSpecifiedBenchmarks();
	benchmark::Shutdown();
	for (FSubject& Subject : Subjects())
	{
		auto& T = Subject.SecondsPerRun;
		// A filter may have skipped some of the four benchmarks. Reading a missing one through
		// operator[] would give 0 and a meaningless ratio.
		if (T.size() < 4)
		{
			continue;
		}
		std::printf("%s: encode %.2fx bare zlib + AES (SerializeSave %.2f ms), decode %.2fx (DecryptSave %.2f ms)\n",
		            Subject.Label, T["SerializeSave"] / T["BareEncode"], T["SerializeSave"] * 1e3,
		            T["DecryptSave"] / T["BareDecode"], T["DecryptSave"] * 1e3);
		// The bounds apply to the 1 MB record alone; the other sizes are only printed.
		if (std::string(Subject.Label) == "1MB")
		{
			TrekwoodBench::ReportFigure("SerializeSave at 1 MB against bare zlib + AES",
			                            T["SerializeSave"] / T["BareEncode"], TrekwoodBench::EBound::AtMost, 1.3);
			TrekwoodBench::ReportFigure("DecryptSave at 1 MB against bare zlib + AES", T["DecryptSave"] / T["BareDecode"],
			                            TrekwoodBench::EBound::AtMost, 2.0);
		}
	}
	return 0;
}
