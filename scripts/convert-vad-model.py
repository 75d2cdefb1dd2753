#!/usr/bin/env python3
"""Converts Silero VAD's ONNX export into the voice-activity model file whisper.cpp loads.

    convert-vad-model.py INPUT.onnx OUTPUT.bin

Only the 16 kHz weights are kept. Nothing is written unless every tensor is found
with the shape the loader expects.
"""
import struct
import sys

import numpy as np
import onnx
from onnx import numpy_helper

VERSION = (6, 2, 0)
WINDOW_SIZE = 512
CONTEXT_SIZE = 64
ENCODER = [(129, 128), (128, 64), (64, 64), (64, 128)]  # (in, out) channels
KERNEL = 3
LSTM_SIZE = 128

# (name in the ggml file, expected shape in the ONNX file, stored as float16)
TENSORS = (
    [(f"_model.encoder.{i}.reparam_conv.weight", (o, n, KERNEL), True) for i, (n, o) in enumerate(ENCODER)
     ] + [(f"_model.encoder.{i}.reparam_conv.bias", (o,), False) for i, (_, o) in enumerate(ENCODER)]
    + [
        ("_model.decoder.rnn.weight_ih", (4 * LSTM_SIZE, LSTM_SIZE), False),
        ("_model.decoder.rnn.weight_hh", (4 * LSTM_SIZE, LSTM_SIZE), False),
        ("_model.decoder.rnn.bias_ih", (4 * LSTM_SIZE,), False),
        ("_model.decoder.rnn.bias_hh", (4 * LSTM_SIZE,), False),
        ("_model.decoder.decoder.2.weight", (1, LSTM_SIZE, 1), True),
        ("_model.decoder.decoder.2.bias", (1,), False),
        ("_model.stft.forward_basis_buffer", (258, 1, 256), True),
    ]
)
# The file's order: encoder weight and bias pairs, the LSTM, the last convolution, the STFT basis.
ORDER = [t for i in range(len(ENCODER)) for t in (TENSORS[i], TENSORS[len(ENCODER) + i])] + list(TENSORS[2 * len(ENCODER):])


def constants(graph):
    """Every constant tensor of a graph and its subgraphs, by name, with the subgraph that holds it."""
    found = {}

    def visit(g, where):
        for init in g.initializer:
            found.setdefault(where, {})[init.name] = numpy_helper.to_array(init)
        for node in g.node:
            if node.op_type == "Constant":
                for attr in node.attribute:
                    if attr.name == "value":
                        found.setdefault(where, {})[node.output[0]] = numpy_helper.to_array(attr.t)
            for attr in node.attribute:
                if attr.type == onnx.AttributeProto.GRAPH:
                    visit(attr.g, f"{where}/{node.name}.{attr.name}")
                for sub in attr.graphs:
                    visit(sub, f"{where}/{node.name}.{attr.name}")

    visit(graph, "")
    return found


def short_name(ggml_name):
    # "_model.encoder.0.reparam_conv.weight" is kept in the ONNX constants as "..._model.encoder.0.reparam_conv.weight"
    return ggml_name[len("_model."):]


def pick_16k(found):
    """The subgraph whose constants hold the 16 kHz weights: the one whose first encoder layer takes 129 channels."""
    wanted = short_name(ORDER[0][0])
    for where, tensors in found.items():
        for name, value in tensors.items():
            if name.endswith(wanted) and value.shape == ORDER[0][1]:
                return tensors
    return None


def main(argv):
    if len(argv) != 3:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    source, target = argv[1], argv[2]
    try:
        model = onnx.load(source)
    except Exception as e:  # noqa: BLE001 - any unreadable input ends the same way
        print(f"cannot read {source}: {e}", file=sys.stderr)
        return 1
    tensors = pick_16k(constants(model.graph))
    if tensors is None:
        print(f"{source}: no 16 kHz encoder weights ({short_name(ORDER[0][0])} {ORDER[0][1]})", file=sys.stderr)
        return 1

    chosen, problems = [], []
    for name, shape, half in ORDER:
        matches = [v for k, v in tensors.items() if k.endswith(short_name(name))]
        if not matches:
            problems.append(f"missing {short_name(name)}")
            continue
        value = matches[0]
        if tuple(value.shape) != shape:
            problems.append(f"{short_name(name)} has shape {tuple(value.shape)}, expected {shape}")
            continue
        chosen.append((name, value, half))
    if problems:
        print(f"{source}: " + "; ".join(problems), file=sys.stderr)
        return 1

    out = bytearray()
    pack = lambda *v: out.extend(struct.pack(f"<{len(v)}i", *v))  # noqa: E731
    model_type = b"silero-16k"
    pack(0x67676D6C, len(model_type))
    out.extend(model_type)
    pack(*VERSION, WINDOW_SIZE, CONTEXT_SIZE, len(ENCODER))
    for n, o in ENCODER:
        pack(n, o, KERNEL)
    pack(LSTM_SIZE, LSTM_SIZE, LSTM_SIZE, 1)

    for name, value, half in chosen:
        if name == "_model.stft.forward_basis_buffer":
            data = value  # all 258 rows, as stored; dims reversed
            dims = [value.shape[2], value.shape[1], value.shape[0]]
        else:
            data = np.squeeze(value)
            dims = list(reversed(data.shape))
        data = np.ascontiguousarray(data, dtype=np.float16 if half else np.float32)
        encoded = name.encode()
        pack(len(dims), len(encoded), 1 if half else 0, *dims)
        out.extend(encoded)
        out.extend(data.tobytes())

    with open(target, "wb") as f:
        f.write(out)
    print(f"wrote {target}: {len(out)} bytes")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
