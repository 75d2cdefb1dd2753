#!/usr/bin/env python3
"""Writes small ONNX stand-ins for the two speaker models.

They carry the input and output names, shapes and metadata of the real
downloads, so the diarizer loads and runs them as it runs those:

  segmentation  "x" [N, 1, T] -> "y" [N, frames, 7], powerset log-scores.
                One local speaker is active where the signal is loud (mean
                energy over the frame's receptive field above a floor).
  embedding     "x" [N, T, 80] -> "embedding" [N, D] (3D-speaker layout).
  nemo          "audio_signal" [N, 80, T], "length" [N] -> "logits", "embs".
                The vector follows the pitch: the spread over time of the low
                filterbank bins pushes it one way, that of the high bins the
                opposite way, so a low and a high voice (with vibrato) lie at
                cosine distance near 2 and one voice near 0.

--break writes a model the diarizer must refuse: "metadata" leaves out the
metadata, "names" renames the input. The others load and declare what a good
model declares, and fail when run: "run" reshapes to a fixed size no input
has, "classes" gives 5 segmentation classes, "dim" a voice vector as long as
the input has frames, "nan" a vector of NaN. Two segmentation models run one
window and no batch of several, as a job gives them: "batch1" declares a batch
of one, "onewindow" declares any batch and folds it into one row.
"""

import argparse

import numpy as np
import onnx
from onnx import TensorProto, helper, numpy_helper

FRAME_SIZE = 991
FRAME_SHIFT = 270
LOUD_FLOOR = -10.0  # natural log of the mean energy: about -40 dB
SLOPE = 4.0


def segmentation(window, broken):
    weight = np.full((1, 1, FRAME_SIZE), 1.0 / FRAME_SIZE, dtype=np.float32)
    # Score per class: 0 "none" falls with loudness, 1 (first local speaker)
    # rises; the others never win.
    classes = 5 if broken == "classes" else 7
    gain = np.array([-SLOPE, SLOPE, 0, 0, 0, 0, 0][:classes], dtype=np.float32)
    bias = np.array([SLOPE * LOUD_FLOOR, -SLOPE * LOUD_FLOOR, -50, -50, -50, -50, -50][:classes], dtype=np.float32)
    inits = [numpy_helper.from_array(weight, "w"),
             numpy_helper.from_array(np.array([1e-10], dtype=np.float32), "eps"),
             numpy_helper.from_array(gain, "gain"),
             numpy_helper.from_array(bias, "bias")]
    input_name = "samples" if broken == "names" else "x"
    nodes = [
        helper.make_node("Mul", [input_name, input_name], ["energy"]),
        helper.make_node("Conv", ["energy", "w"], ["mean"], strides=[FRAME_SHIFT]),
        helper.make_node("Add", ["mean", "eps"], ["floored"]),
    ]
    level_input = "floored"
    if broken == "onewindow":
        # [N, 1, F] -> [1, 1, N * F]: one window gives what a good model gives.
        inits.append(numpy_helper.from_array(np.array([1, 1, -1], dtype=np.int64), "one_row"))
        nodes.append(helper.make_node("Reshape", ["floored", "one_row"], ["floored_row"]))
        level_input = "floored_row"
    if broken == "run":
        inits.append(numpy_helper.from_array(np.array([1, 1, 7], dtype=np.int64), "fixed"))
        nodes.append(helper.make_node("Reshape", ["floored", "fixed"], ["floored_fixed"]))
        level_input = "floored_fixed"
    nodes += [
        helper.make_node("Log", [level_input], ["level"]),
        helper.make_node("Transpose", ["level"], ["frames"], perm=[0, 2, 1]),
        helper.make_node("Mul", ["frames", "gain"], ["scaled"]),
        helper.make_node("Add", ["scaled", "bias"], ["scores"]),
        helper.make_node("LogSoftmax", ["scores"], ["y"], axis=2),
    ]
    batch = 1 if broken == "batch1" else "N"
    graph = helper.make_graph(
        nodes, "segmentation",
        [helper.make_tensor_value_info(input_name, TensorProto.FLOAT, [batch, 1, "T"])],
        [helper.make_tensor_value_info("y", TensorProto.FLOAT, [batch, "frames", 7])],
        inits)
    meta = {"model_type": "pyannote-segmentation-3.0", "sample_rate": "16000",
            "window_size": str(window), "receptive_field_size": str(FRAME_SIZE),
            "receptive_field_shift": str(FRAME_SHIFT), "num_speakers": "3",
            "powerset_max_classes": "2", "num_classes": "7"}
    return graph, meta


def pitch_weights(dim):
    weights = np.zeros((80, dim), dtype=np.float32)
    weights[:40, 0] = 1.0
    weights[40:, 0] = -1.0
    return weights


def spread_nodes(features):
    """[N, T, 80] -> [N, 80]: per-bin variance over time, then the pitch weights."""
    return [
        helper.make_node("ReduceMean", [features, "time_axis"], ["bin_mean"], keepdims=1),
        helper.make_node("Sub", [features, "bin_mean"], ["centred"]),
        helper.make_node("Mul", ["centred", "centred"], ["squares"]),
        helper.make_node("ReduceMean", ["squares", "time_axis"], ["spread"], keepdims=0),
        helper.make_node("MatMul", ["spread", "pitch"], ["vector"]),
    ]


def broken_vector(broken, dim, inits, nodes):
    """The name of the voice vector, after what a broken model does to it."""
    if broken == "dim":
        # As many numbers as the input has frames: no size a shape check can see.
        inits.append(numpy_helper.from_array(np.array([0], dtype=np.int64), "zero_start"))
        nodes += [helper.make_node("Shape", ["features"], ["feature_shape"]),
                  helper.make_node("Gather", ["feature_shape", "time_axis"], ["frame_count"]),
                  helper.make_node("Slice", ["vector", "zero_start", "frame_count", "time_axis"], ["vector_cut"])]
        return "vector_cut"
    elif broken == "nan":
        inits.append(numpy_helper.from_array(np.array([-1.0], dtype=np.float32), "minus_one"))
        nodes += [helper.make_node("Sqrt", ["minus_one"], ["nan"]),
                  helper.make_node("Mul", ["vector", "nan"], ["vector_nan"])]
        return "vector_nan"
    return "vector"


def fixed_features(broken, features, inits, nodes):
    """For "run": the features reshaped to a fixed number of frames no input has."""
    if broken != "run":
        return features
    inits.append(numpy_helper.from_array(np.array([1, 7, 80], dtype=np.int64), "fixed"))
    nodes.append(helper.make_node("Reshape", [features, "fixed"], ["fixed_features"]))
    return "fixed_features"


def embedding(dim, broken):
    inits = [numpy_helper.from_array(pitch_weights(dim), "pitch"),
             numpy_helper.from_array(np.array([1], dtype=np.int64), "time_axis")]
    input_name = "feats" if broken == "names" else "x"
    nodes = [helper.make_node("Identity", [input_name], ["features"])]
    nodes += spread_nodes(fixed_features(broken, "features", inits, nodes))
    vector = broken_vector(broken, dim, inits, nodes)
    nodes.append(helper.make_node("Identity", [vector], ["embedding"]))
    graph = helper.make_graph(
        nodes, "embedding",
        [helper.make_tensor_value_info(input_name, TensorProto.FLOAT, ["N", "T", 80])],
        [helper.make_tensor_value_info("embedding", TensorProto.FLOAT, ["N", dim])],
        inits)
    meta = {"framework": "3d-speaker", "sample_rate": "16000", "output_dim": str(dim),
            "normalize_samples": "1", "feature_normalize_type": "global-mean", "language": "English"}
    return graph, meta


def nemo(dim, broken):
    inits = [numpy_helper.from_array(pitch_weights(dim), "pitch"),
             numpy_helper.from_array(np.array([1], dtype=np.int64), "time_axis"),
             numpy_helper.from_array(np.zeros((dim, 4), dtype=np.float32), "classes"),
             numpy_helper.from_array(np.array([0.0], dtype=np.float32), "zero")]
    input_name = "signal" if broken == "names" else "audio_signal"
    nodes = [helper.make_node("Transpose", [input_name], ["features"], perm=[0, 2, 1])]
    nodes += spread_nodes(fixed_features(broken, "features", inits, nodes))
    vector = broken_vector(broken, dim, inits, nodes)
    nodes += [
        helper.make_node("Identity", [vector], ["embs"]),
        # The lengths take part (times zero), as the real model reads them.
        helper.make_node("Cast", ["length"], ["length_f"], to=TensorProto.FLOAT),
        helper.make_node("Unsqueeze", ["length_f", "time_axis"], ["length_col"]),
        helper.make_node("Mul", ["length_col", "zero"], ["length_zero"]),
        helper.make_node("MatMul", ["vector", "classes"], ["class_scores"]),
        helper.make_node("Add", ["class_scores", "length_zero"], ["logits"]),
    ]
    graph = helper.make_graph(
        nodes, "nemo_embedding",
        [helper.make_tensor_value_info(input_name, TensorProto.FLOAT, ["N", 80, "T"]),
         helper.make_tensor_value_info("length", TensorProto.INT64, ["N"])],
        [helper.make_tensor_value_info("logits", TensorProto.FLOAT, ["N", 4]),
         helper.make_tensor_value_info("embs", TensorProto.FLOAT, ["N", dim])],
        inits)
    meta = {"framework": "nemo", "sample_rate": "16000", "output_dim": str(dim),
            "normalize_samples": "1", "feature_normalize_type": "per_feature", "language": "English"}
    return graph, meta


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--out", required=True)
    parser.add_argument("--kind", choices=["segmentation", "embedding", "nemo"], required=True)
    parser.add_argument("--window", type=int, default=32000, help="segmentation window in samples")
    parser.add_argument("--dim", type=int, default=192)
    parser.add_argument("--break", dest="broken", choices=["none", "metadata", "names", "run", "classes", "dim", "nan", "batch1",
                                                        "onewindow"],
                        default="none")
    args = parser.parse_args()

    if args.kind == "segmentation":
        graph, meta = segmentation(args.window, args.broken)
    elif args.kind == "embedding":
        graph, meta = embedding(args.dim, args.broken)
    else:
        graph, meta = nemo(args.dim, args.broken)
    model = helper.make_model(graph, opset_imports=[helper.make_opsetid("", 18)],
                              producer_name="tolvan-tests")
    model.ir_version = 8
    if args.broken != "metadata":
        helper.set_model_props(model, meta)
    onnx.checker.check_model(model)
    onnx.save(model, args.out)


if __name__ == "__main__":
    main()
