#pragma once

// Helpers for the foundation's data-side tests: a scratch folder, a log recorder and python3 as an independent
// reference.

#include "FileSystem.h"
#include "Globals.h"
#include "LogSink.h"
#include "Names.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace aumbra::test
{
	// Readable member texts of bank files: each hashes to the key the engine reads.
	namespace Member
	{
		inline constexpr const char* Default = "default_axwx3q";
		inline constexpr const char* Included = "included";
		inline constexpr const char* Id = "id";
		inline constexpr const char* Label = "label";
		inline constexpr const char* Type = "type";
		inline constexpr const char* Properties = "properties";
		inline constexpr const char* BankId = "bank_id";
		inline constexpr const char* Priority = "version";
		inline constexpr const char* Kind = "bank_kind_db4dzi";
		inline constexpr const char* DecodeStep = "decode_step_aduzlvi";
		inline constexpr const char* FormatVersion = "format_version_awuu7qs";
		inline constexpr const char* Platform = "platform_e3ta16";
	} // namespace Member

	class RecordingLog : public LogCallback
	{
	public:
		void Log(const char* Tag, uint32_t Level, const char* Message) override
		{
			std::lock_guard<std::mutex> Lock(Mutex);
			Lines.push_back(std::string(Tag) + "|" + std::to_string(Level) + "|" + Message);
		}
		std::vector<std::string> Take()
		{
			std::lock_guard<std::mutex> Lock(Mutex);
			return std::exchange(Lines, {});
		}

	private:
		std::mutex Mutex;
		std::vector<std::string> Lines;
	};

	// A fresh folder under the system's temporary folder, removed with the object.
	class ScratchFolder
	{
	public:
		ScratchFolder()
		{
			std::string Pattern = (std::filesystem::temp_directory_path() / "aumbra-test-XXXXXX").string();
			Path = ::mkdtemp(Pattern.data());
		}
		~ScratchFolder()
		{
			std::error_code Ignored;
			std::filesystem::remove_all(Path, Ignored);
		}
		std::string Write(const std::string& Name, const std::string& Bytes) const
		{
			const std::filesystem::path File = std::filesystem::path(Path) / Name;
			std::filesystem::create_directories(File.parent_path());
			std::ofstream(File, std::ios::binary) << Bytes;
			return File.string();
		}
		const std::string& Get() const { return Path; }

	private:
		std::string Path;
	};

	// The engine-wide objects a test of files and banks needs, torn down in reverse.
	class EngineGlobalsScope
	{
	public:
		explicit EngineGlobalsScope(const std::string& RootFolder = {})
		{
			GLogSink.Create();
			Log = std::make_shared<RecordingLog>();
			GLogSink.Get()->AddCallback(Log);
			GNameTable.Create();
			GFileSystem.Create(std::make_shared<PosixFileSystem>(RootFolder));
			SetPlatformId(DefaultPlatformKey);
		}
		~EngineGlobalsScope()
		{
			SetPlatformId(DefaultPlatformKey);
			GFileSystem.Destroy();
			GNameTable.Destroy();
			GLogSink.Destroy();
		}
		std::shared_ptr<RecordingLog> Log;
	};

	inline std::string ToHex(const std::string& Bytes)
	{
		static const char Digits[] = "0123456789abcdef";
		std::string Hex;
		for (unsigned char Byte : Bytes)
		{
			Hex += Digits[Byte >> 4];
			Hex += Digits[Byte & 15];
		}
		return Hex;
	}
} // namespace aumbra::test
