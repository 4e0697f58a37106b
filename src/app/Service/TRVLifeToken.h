#pragma once

#include <memory>

// Lets work queued for an object find out, when it runs on the main thread,
// whether that object still exists: the object holds the token, the queued work
// a watch on it. A copy of the object is another object, so a copied token starts
// a life of its own.
class TRVLifeToken
{
public:
    TRVLifeToken() = default;
    TRVLifeToken(const TRVLifeToken&) {}
    TRVLifeToken& operator=(const TRVLifeToken&) { return *this; }

    std::weak_ptr<const void> watch() const { return m_alive; }

private:
    std::shared_ptr<const char> m_alive = std::make_shared<const char>('\0');
};
