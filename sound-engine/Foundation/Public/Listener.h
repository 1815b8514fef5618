#pragma once

// The point from which a sound scene is heard: position, orientation and velocity in world coordinates.

#include "MathUtils.h"
#include "ObjectBase.h"

#include <memory>

namespace aumbra
{
	class Listener : public IdentifiedObject
	{
	public:
		explicit Listener(uint64_t InstanceId)
		    : IdentifiedObject(InstanceId)
		{
		}

		static std::shared_ptr<Listener> Create(uint64_t InstanceId);

		EngineObjectDeleteFunction GetDeleter() const override { return &DeleteEngineObject<Listener>; }

		void SetPosition(float X, float Y, float Z) { Position = {X, Y, Z}; }
		void SetVelocity(float X, float Y, float Z) { Velocity = {X, Y, Z}; }
		// Stores both vectors normalised and derives right = front x up. An orientation without direction (a zero
		// vector, or front and up along one line) is ignored: the last valid one stays.
		void SetOrientation(float FrontX, float FrontY, float FrontZ, float UpX, float UpY, float UpZ);

		const Vector3& GetPosition() const { return Position; }
		const Vector3& GetFront() const { return Front; }
		const Vector3& GetUp() const { return Up; }
		const Vector3& GetRight() const { return Right; }
		const Vector3& GetVelocity() const { return Velocity; }

	private:
		Vector3 Position{0.0f, 0.0f, 0.0f};
		Vector3 Front{0.0f, 0.0f, -1.0f};
		Vector3 Up{0.0f, 1.0f, 0.0f};
		Vector3 Right{1.0f, 0.0f, 0.0f};
		Vector3 Velocity{0.0f, 0.0f, 0.0f};
	};
} // namespace aumbra
