#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

// The console report, remembering each run's mean real time per iteration by
// the run's full name ("Stack/8/iterations:3/real_time"), so that a program
// can print its ratios against a baseline measured in the same run.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (!run.error_occurred && run.iterations > 0)
                m_seconds[run.benchmark_name()] = run.real_accumulated_time / static_cast<double>(run.iterations);
        }
    }

    // How many times longer `name` took than `baseline`; none when either failed or did not run.
    std::optional<double> ratio(const std::string& name, const std::string& baseline) const
    {
        const auto measured = m_seconds.find(name);
        const auto base = m_seconds.find(baseline);
        if (measured == m_seconds.end() || base == m_seconds.end() || base->second <= 0)
            return std::nullopt;
        return measured->second / base->second;
    }

private:
    std::map<std::string, double> m_seconds;
};
