#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

// The console report, remembering each run's mean real time per iteration by
// the run's full name ("Stack/8/iterations:3/real_time"), so that a program
// can print its ratios against a baseline measured in the same run. Of runs
// repeated, it also keeps the median real and CPU time by function and
// arguments ("Stack/8").
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    struct Ratios
    {
        double real = 0;
        double cpu = 0;
    };

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred || run.iterations <= 0)
                continue;
            const double iterations = static_cast<double>(run.iterations);
            m_seconds[run.benchmark_name()] = run.real_accumulated_time / iterations;
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                std::string key = run.run_name.function_name;
                if (!run.run_name.args.empty())
                    key += "/" + run.run_name.args;
                m_medians[key] = {run.real_accumulated_time / iterations, run.cpu_accumulated_time / iterations};
            }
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

    // The same for the medians of repeated runs, in real and in CPU time.
    std::optional<Ratios> medianRatios(const std::string& name, const std::string& baseline) const
    {
        const auto measured = m_medians.find(name);
        const auto base = m_medians.find(baseline);
        if (measured == m_medians.end() || base == m_medians.end() || base->second.real <= 0 || base->second.cpu <= 0)
            return std::nullopt;
        return Ratios{measured->second.real / base->second.real, measured->second.cpu / base->second.cpu};
    }

private:
    std::map<std::string, double> m_seconds;
    struct Times
    {
        double real = 0; // seconds per iteration
        double cpu = 0;
    };
    std::map<std::string, Times> m_medians;
};
