#pragma once

// The host's file system as the engine sees it, and its POSIX form. Every path the engine opens comes from bank
// text, so the POSIX form only opens relative paths inside its root folder.

#include <climits>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace aumbra
{
	// A host file object. Counts and positions are signed; a negative answer is a failure.
	class AumbraFile
	{
	public:
		virtual ~AumbraFile() = default;
		virtual int32_t Read(void* Destination, uint32_t Length) = 0;
		virtual int32_t Write(const void* Source, uint32_t Length) = 0;
		// Origin 0 from the start, 1 from the current position, 2 from the end (the offset added to the size).
		// 0 on success, negative on failure.
		virtual int32_t Seek(int32_t Offset, int32_t Origin) = 0;
		virtual int32_t Tell() = 0;
		virtual int32_t GetSize() = 0;
	};

	class AumbraFileSystem
	{
	public:
		virtual ~AumbraFileSystem() = default;
		// A file object for the path, or null when it cannot be opened.
		virtual AumbraFile* Open(const char* Path, uint32_t Mode) = 0;
		virtual void Close(AumbraFile* File) = 0;
	};

	// Files under one root folder, read-only whatever the mode. Refuses absolute paths, empty paths and paths
	// with a ".." component, so bank text cannot reach outside the folder.
	class PosixFileSystem : public AumbraFileSystem
	{
	public:
		explicit PosixFileSystem(std::string RootFolder);

		AumbraFile* Open(const char* Path, uint32_t Mode) override;
		void Close(AumbraFile* File) override;

		const std::string& GetRootFolder() const { return RootFolder; }

		// The path joined to the root, or empty when the path is refused.
		std::string ResolvePath(const char* Path) const;

	private:
		std::string RootFolder;
	};

	// Files held in memory under their names, read-only whatever the mode: bytes that come from elsewhere than a
	// folder (a tool's standard input). A file holds at most MaxFileBytes, as a file's positions are 32-bit.
	class MemoryFileSystem : public AumbraFileSystem
	{
	public:
		static constexpr size_t MaxFileBytes = size_t(INT32_MAX);

		// False, and nothing added, for more bytes than a file may hold.
		bool Add(const std::string& Name, std::shared_ptr<const std::string> Bytes);
		AumbraFile* Open(const char* Path, uint32_t Mode) override;
		void Close(AumbraFile* File) override;

	private:
		std::map<std::string, std::shared_ptr<const std::string>> Files;
	};

	// The engine-wide holder of the host's file system (GFileSystem).
	class FileSystemHolder
	{
	public:
		explicit FileSystemHolder(std::shared_ptr<AumbraFileSystem> System = nullptr)
		    : System(std::move(System))
		{
		}
		AumbraFileSystem* Get() const { return System.get(); }
		void Set(std::shared_ptr<AumbraFileSystem> NewSystem) { System = std::move(NewSystem); }

	private:
		std::shared_ptr<AumbraFileSystem> System;
	};

	// The host file system held by the engine, or null.
	AumbraFileSystem* GetFileSystem();
} // namespace aumbra
