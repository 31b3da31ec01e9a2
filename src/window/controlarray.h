// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// ControlArray: a window's controls of one kind, by index.
#pragma once

#include <QPointer>
#include <functional>
#include <vector>

namespace chordmap {

// The elements of one control array by index; nullptr for an index out of
// range, so that callers can probe without a bounds check of their own. The
// factory makes new elements look and behave like element 0.
template <typename T> class ControlArray {
public:
    int count() const { return static_cast<int>(m_elements.size()); }

    T* at(int index) const {
        if (index < 0 || index >= count())
            return nullptr;
        return m_elements[static_cast<size_t>(index)];
    }

    // The index of an element, -1 when it does not belong to the array.
    int indexOf(const T* element) const {
        for (size_t i = 0; i < m_elements.size(); ++i) {
            if (m_elements[i] == element)
                return static_cast<int>(i);
        }
        return -1;
    }

    // Joins an element under the next free index and returns that index.
    int add(T* element) {
        m_elements.push_back(element);
        return count() - 1;
    }

    void setFactory(std::function<T*(int index)> factory) { m_factory = std::move(factory); }

    // Creates the next element through the factory.
    T* create() { return m_factory ? m_factory(count()) : nullptr; }

private:
    std::vector<T*> m_elements;
    std::function<T*(int)> m_factory;
};

} // namespace chordmap
