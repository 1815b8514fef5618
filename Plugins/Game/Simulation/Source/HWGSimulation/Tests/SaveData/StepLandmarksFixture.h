#pragma once

// Replaces the step tracker's landmarks for one test with a straight trail of the given titles (database text
// keys), the last one its end; the landmarks before are back afterwards. Kept apart from the profile's headers,
// whose distance types share names with the walk's.

#include <memory>
#include <string>
#include <vector>

class FScopedStepLandmarks
{
public:
	explicit FScopedStepLandmarks(const std::vector<std::string>& TitleKeys);
	~FScopedStepLandmarks();

private:
	struct FSaved;
	std::unique_ptr<FSaved> Saved;
};
